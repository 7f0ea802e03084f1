/*
 * Parses the tab-separated lines of the watch's report into a TestReport and renders that as text
 * for the output window. watchedLines builds one list of texts with their selectors, and
 * watchedResultsText and watchedResultSelectors both walk it, so selector i belongs to line i of
 * the text. This holds because the report is split at line feeds first, which leaves none inside a
 * field.
 */
#include "test_report.h"

#include <QCoreApplication>

namespace tamso {

namespace {

// The first field names the kind and the others are taken by position. A line with too few fields
// for its kind is ignored; a test's selector and path may be absent and are then empty.
void readLine(TestReport &report, const QStringList &f) {
    const QString &kind = f.front();
    if (kind == u"plan" && f.size() >= 2)
        report.planned = f[1].toLongLong();
    else if (kind == u"test" && f.size() >= 5)
        report.results.append({f[1], f[2], f[3], f[4], f.value(5), f.mid(6)});
    else if (kind == u"setup" && f.size() >= 5)
        report.setupFailures.append({f[1], f[2].toLongLong(), f[3], f[4]});
    else if (kind == u"stuck" && f.size() >= 5)
        report.stuck = StuckTest{f[1], f[2], f[3] == u"test", f[4].toInt(), f.value(5)};
    else if (kind == u"exit")
        report.exitedDuringRun = true;
    else if (kind == u"memory")
        report.outOfMemory = true;
    else if (kind == u"ended" && f.size() >= 2)
        report.endedProcesses = f[1].toInt();
    else if (kind == u"done")
        report.finished = true;
}

QString stuckText(const StuckTest &stuck) {
    return QCoreApplication::translate("TestRun",
                                       "%1 did not end after %2 s; Tamso stopped the test run.")
        .arg(stuck.name)
        .arg(stuck.seconds);
}

// One line of the kept results: a class, or a test with the selector that runs it again.
struct WatchedLine {
    QString text;
    QString selector;
};

QList<WatchedLine> watchedLines(const TestReport &report) {
    QList<WatchedLine> lines;
    QString className;
    // Adds a heading when the class differs from the one before, so a class whose tests are not in
    // a row is headed again.
    const auto classLine = [&](const QString &name) {
        if (name != className)
            lines.append({name, {}});
        className = name;
    };
    for (const WatchedTest &test : report.results) {
        classLine(test.className);
        const bool passed = test.status == u"SUCCESSFUL";
        // ABORTED and SKIPPED share [S], as does any status but the two tested here.
        const QString mark = passed                     ? QStringLiteral("[OK]")
                             : test.status == u"FAILED" ? QStringLiteral("[X]")
                                                        : QStringLiteral("[S]");
        lines.append({QStringLiteral("  ") + test.name + u' ' + mark +
                          (test.message.isEmpty() ? QString() : u' ' + test.message),
                      test.selector});
    }
    if (report.stuck) {
        classLine(report.stuck->className);
        lines.append({QStringLiteral("  ") + report.stuck->name + QStringLiteral(" [X] ") +
                          stuckText(*report.stuck),
                      report.stuck->selector});
    }
    return lines;
}

} // namespace

TestReport readTestReport(QByteArrayView text) {
    TestReport report;
    for (const QString &line : QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts))
        readLine(report, line.split(u'\t'));
    return report;
}

QString watchedResultsText(const TestReport &report) {
    QString text;
    for (const WatchedLine &line : watchedLines(report))
        text += line.text + QStringLiteral("\r\n");
    return text;
}

QStringList watchedResultSelectors(const TestReport &report) {
    QStringList selectors;
    // A class's line adds its empty selector too; leaving it out would shift the indexes after it.
    for (const WatchedLine &line : watchedLines(report))
        selectors.append(line.selector);
    return selectors;
}

QString setupFailedLine(const SetupFailure &failure) {
    // notRun fills %n and picks the plural form. The arg with two strings then fills both places
    // at once, so a "%2" inside the class name stays as it is.
    return QCoreApplication::translate("TestRun",
                                       "%1: set-up failed (%2); its %n tests did not run.", nullptr,
                                       int(failure.notRun))
        .arg(failure.className, failure.reason);
}

} // namespace tamso
