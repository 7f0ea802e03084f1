#include "documentation_command.h"

#include "jdk/jdk_tools.h"
#include "jdk/package_root.h"
#include "platform/conventions.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tamso {

namespace {

// A name javadoc reads as an option or an argument file stays a source with "./" before it.
QString sourceArgument(const QString &name) {
    return name.startsWith(u'-') || name.startsWith(u'@') ? QStringLiteral("./") + name : name;
}

// The package's own page: it names the classes, where the index of a single package only leads on.
QString packagePage(const QString &outputFolder, const QString &packageRoot,
                    const QString &directory) {
    const QString below = QDir(packageRoot).relativeFilePath(directory);
    const QString page = QStringLiteral("package-summary.html");
    return outputFolder + u'/' + (below == u"." || below.isEmpty() ? page : below + u'/' + page);
}

} // namespace

QString documentationFolder(const QString &cacheHome, const QString &directory) {
    const QString path = QDir::cleanPath(directory);
    const QByteArray digest =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    QString name = platform::lastPathElement(path).left(64);
    if (name.isEmpty() || name.startsWith(u'.'))
        name.prepend(u'_');
    return cacheHome + QStringLiteral("/Tamso/doc/") + name + u'-' + QString::fromLatin1(digest);
}

QString localApiLink(const QString &apiDocsPlace, int feature) {
    const QString api = apiDocsPlace + QStringLiteral("/openjdk-%1-jre-headless/api").arg(feature);
    if (feature <= 0 || !QFileInfo(api + QStringLiteral("/element-list")).isFile())
        return {};
    return QUrl::fromLocalFile(api).toString() + u'/';
}

QStringList javadocArguments(const QString &outputFolder, const QString &sourcePath,
                             const QStringList &classPath, const QString &apiLink,
                             const QStringList &names) {
    QStringList arguments{QStringLiteral("-d"),           outputFolder,
                          QStringLiteral("-sourcepath"),  sourcePath,
                          QStringLiteral("-classpath"),   joinedClassPath(classPath),
                          QStringLiteral("-author"),      QStringLiteral("-version"),
                          QStringLiteral("-encoding"),    QStringLiteral("UTF-8"),
                          QStringLiteral("-docencoding"), QStringLiteral("UTF-8"),
                          QStringLiteral("-charset"),     QStringLiteral("UTF-8"),
                          QStringLiteral("-quiet")};
    if (!apiLink.isEmpty())
        arguments << QStringLiteral("-link") << apiLink;
    for (const QString &name : names)
        arguments.append(sourceArgument(name));
    return arguments;
}

void makeDocumentation(CheckRun &run, const DocumentationRequest &request, Prompter &prompter) {
    if (run.isRunning())
        return;
    const QString &directory = request.activeDirectory;
    const QStringList names = javaSourceNames(directory);
    if (names.isEmpty())
        return run.showFailure(
            CheckKind::Documentation,
            QCoreApplication::translate("Compilation",
                                        "There are no Java sources directly in the directory %1.")
                .arg(directory));
    const SourcesRoot found = sourcesPackageRoot(directory, names);
    if (refused(found.refusal, prompter))
        return;
    const QStringList classPath = classPathEntries(
        found.root, compileClassPathSources(request.project, {found.root, directory}));
    if (refused(colonRefusal(classPath), prompter))
        return;
    CheckJob job;
    job.kind = CheckKind::Documentation;
    job.name = platform::lastPathElement(directory);
    job.program = request.jdkPath + QStringLiteral("/bin/javadoc");
    job.outputFolder = documentationFolder(request.cacheHome, directory);
    job.arguments =
        javadocArguments(job.outputFolder, found.root, classPath,
                         localApiLink(request.apiDocsPlace, jdkFeature(request.jdkPath)), names);
    job.workDir = job.linkRoot = directory;
    job.page = packagePage(job.outputFolder, found.root, directory);
    run.start(job);
}

} // namespace tamso
