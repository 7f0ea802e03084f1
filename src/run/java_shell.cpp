#include "java_shell.h"

#include "class_runner.h"
#include "jdk/jdk_tools.h"
#include "jdk/package_root.h"
#include "jdk/source_package.h"
#include "platform/conventions.h"
#include "platform/utf8_locale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tamso {

namespace {

Refusal noJavaShell() {
    return {
        QCoreApplication::translate("JavaShell", "Java shell not found"),
        QCoreApplication::translate(
            "JavaShell", "The chosen JDK has no Java shell (jshell comes with Java 9 and later)")};
}

// The shell uses the compiled class of a package source; one changed since holds old code.
QString staleNote(const QString &source) {
    const QFileInfo file(source);
    const QFileInfo compiled(file.dir(), file.completeBaseName() + QStringLiteral(".class"));
    if (!compiled.isFile() || file.lastModified() <= compiled.lastModified())
        return {};
    return QCoreApplication::translate("JavaShell", "Note: %1 was changed after it was compiled; "
                                                    "the shell uses the old class. Compile it "
                                                    "first.")
        .arg(file.fileName());
}

} // namespace

QString jshellFor(const QString &jdkPath) {
    const QString home = runtimeHome(runtimeFor(jdkPath));
    const QFileInfo jshell(home + QStringLiteral("/bin/jshell"));
    return !home.isEmpty() && jshell.isFile() && jshell.isExecutable() ? jshell.filePath()
                                                                       : QString();
}

// jshell cannot reach a class of the unnamed package through its class path: those sources are
// given as load files, named by their full path so that no name reads as an option. Its compiler
// gets an empty source path: it would take a source on the class path that is newer than its
// class in the class's place, and the shell could then not load that class at all.
std::variant<RunScript, Refusal> javaShellScript(const JavaShellRequest &request) {
    const QString &directory = request.activeDirectory;
    const QStringList names = javaSourceNames(directory);
    const SourcesRoot found = sourcesPackageRoot(directory, names);
    if (found.refusal)
        return *found.refusal;
    const QString root = found.root.isEmpty() ? directory : found.root;
    const QStringList classPath = classPathEntries(root, request.classPathSources);
    if (const auto colon = colonRefusal(classPath))
        return *colon;
    const QString jshell = jshellFor(request.jdkPath);
    if (jshell.isEmpty())
        return noJavaShell();
    RunScript script{QCoreApplication::translate("JavaShell", "Java shell: %1")
                         .arg(platform::lastPathElement(directory)),
                     root,
                     QStringLiteral("jshell"),
                     {jshell, QStringLiteral("-C--source-path="), QStringLiteral("--class-path"),
                      joinedClassPath(expandedEntries(classPath, root))},
                     !platform::localeIsUtf8(QProcessEnvironment::systemEnvironment())};
    for (const QString &name : names) {
        const QString path = QDir(directory).absoluteFilePath(name);
        if (!declaredPackageOfFile(path).isEmpty()) {
            if (const QString note = staleNote(path); !note.isEmpty())
                script.notes.append(note);
        } else if (name != u"module-info.java") {
            script.command.append(path);
        }
    }
    return script;
}

void openJavaShell(const JavaShellRequest &request, Prompter &prompter) {
    const auto script = javaShellScript(request);
    if (const auto *refusal = std::get_if<Refusal>(&script))
        prompter.message(BoxKind::Error, refusal->caption, refusal->text, BoxButtons::Ok);
    else
        runInTerminal(std::get<RunScript>(script), prompter);
}

} // namespace tamso
