#include "environment_information.h"

#include "java_api.h"
#include "jdk_tools.h"
#include "package_root.h"
#include "process/process_runner.h"

#include <QCoreApplication>
#include <optional>

namespace tamso {

namespace {

// A runtime or compiler that does not answer must not hold Tamso.
constexpr std::chrono::seconds versionQueryLimit{10};

// The directory's sources give its package root as they do for a compile; without sources, or
// with one in the wrong folder, the class path starts at the directory itself.
QString classPathText(const QString &directory, const ClassPathSources &sources) {
    // Only the root is taken. A refusal leaves it empty just as a folder without sources does, and
    // the next line replaces both with the directory. Sources of package a.b in /p/src/a/b give
    // /p/src.
    const QString root = sourcesPackageRoot(directory, javaSourceNames(directory)).root;
    const QStringList entries = classPathEntries(root.isEmpty() ? directory : root, sources);
    // The index found in entries is used to write into lines, so describedEntries must give one
    // text per entry in the same order.
    QStringList lines = describedEntries(entries, sources.projectRoot);
    // Runs and test runs always get the jar; a compile only when it needs it.
    if (const qsizetype junit = entries.indexOf(sources.junitJar);
        !sources.junitJar.isEmpty() && junit >= 0 && !sources.junitJarNamed)
        lines[junit] =
            QCoreApplication::translate("EnvironmentInformation",
                                        "%1 (in a compile only when a source uses JUnit)")
                .arg(entries[junit]);
    return QCoreApplication::translate("EnvironmentInformation", "Class path:\r\n%1")
        .arg(lines.join(QStringLiteral("\r\n")));
}

QString junitText(const QString &junitJar) {
    return junitJar.isEmpty()
               ? QCoreApplication::translate("EnvironmentInformation",
                                             "JUnit: not found (install the package junit5)")
               : QCoreApplication::translate("EnvironmentInformation", "JUnit: %1").arg(junitJar);
}

QString javaApiText(const JavaApi &api) {
    // An unknown version would make the hint name openjdk-0-doc, so it gets the plain line, as
    // pages already on this machine do.
    if (api.local || api.feature <= 0)
        return QCoreApplication::translate("EnvironmentInformation", "Java API: %1").arg(api.page);
    return QCoreApplication::translate("EnvironmentInformation",
                                       "Java API: %1 (install the package %2 for the pages on "
                                       "this machine)")
        .arg(api.page, javaApiPackage(api.feature));
}

} // namespace

void showEnvironmentInformation(const QString &jdkPath, const QString &activeDirectory,
                                const ClassPathSources &classPathSources, const QString &compileWay,
                                const std::optional<CheckstyleTool> &checkstyle,
                                const QString &documentationPlace, Prompter &prompter) {
    // versionOf raises this to Error and nothing lowers it again, so one failed query marks the
    // box even when the other program answered.
    BoxKind kind = BoxKind::Information;
    // What the tool answered; nothing when a window close ended the wait.
    auto versionOf = [&](const QString &program) -> std::optional<QString> {
        const Captured answer =
            runAndCapture(program, {QStringLiteral("-version")}, versionQueryLimit);
        if (answer.wait == WaitEnd::WindowClosed)
            return std::nullopt;
        // Tested before the empty output, so that a silent program that used up its time reads as
        // giving no answer, not as missing. Whatever it printed until then stays in front of the
        // note.
        if (answer.wait == WaitEnd::LimitPassed) {
            kind = BoxKind::Error;
            return answer.output +
                   QCoreApplication::translate("EnvironmentInformation", "(no answer after 10 s)");
        }
        if (!answer.output.isEmpty())
            return answer.output;
        kind = BoxKind::Error;
        return QCoreApplication::translate("EnvironmentInformation", "Error: not found");
    };
    const std::optional<QString> runtime = versionOf(runtimeFor(jdkPath));
    // An interrupted first wait skips the second query and leaves compiler empty too. The one test
    // below therefore covers both waits, and past it runtime holds a value.
    const std::optional<QString> compiler = runtime ? versionOf(javacPath(jdkPath)) : std::nullopt;
    if (!compiler)
        return; // Tamso is closing
    QString text =
        QCoreApplication::translate("EnvironmentInformation", "Runtime: \r\n%1\r\nCompiler:\r\n%2")
            .arg(*runtime, *compiler);
    const auto addLine = [&text](const QString &line) {
        // The text so far may or may not end in a line break, depending on what the program
        // printed; adding one only where it is missing avoids blank lines.
        if (!text.endsWith(u'\n'))
            text += QStringLiteral("\r\n");
        text += line;
    };
    addLine(junitText(classPathSources.junitJar));
    addLine(checkstyleText(checkstyle));
    addLine(javaApiText(javaApi(jdkPath, documentationPlace)));
    if (!activeDirectory.isEmpty())
        addLine(classPathText(activeDirectory, classPathSources));
    addLine(compileWay);
    prompter.message(
        kind, QCoreApplication::translate("EnvironmentInformation", "Environment information"),
        text, BoxButtons::Ok);
}

} // namespace tamso
