// A run's trace read from its standard error: the last trace, its F8 order, its links into the
// package root, the status line, the walk, and the watch that learns when a run ended.
#include "run/run_trace.h"
#include "run/run_watch.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tamso;

// Lets a RunTrace be stored in a QVariant, which is how QSignalSpy keeps the argument that
// watchReportsTheEndOnce() reads back with value<RunTrace>().
Q_DECLARE_METATYPE(tamso::RunTrace)

namespace {

// Frames as "FILE:LINE" in their order, for short comparisons.
QStringList placesOf(const RunTrace &trace) {
    QStringList places;
    for (const TraceFrame &frame : trace.frames)
        places.append(frame.file + u':' + QString::number(frame.line));
    return places;
}

// Creates or overwrites the file; its folder must exist. The file is closed when the function
// returns, so the bytes are there before the caller goes on. It returns void because QVERIFY
// leaves with a plain return.
void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Follows a trace through its stages: parseRunTrace() turns text into an exception and frames,
// traceSteps() keeps those with a source below the package root, runEndText() words the result and
// TraceWalk moves through the steps. The last two tests cover RunWatch, which works on real files
// and needs the event loop.
class RunTraceTest : public QObject {
    Q_OBJECT
private slots:
    void parsesTheLastTrace_data();
    void parsesTheLastTrace();
    void linksOnlySourcesBelowThePackageRoot();
    void statusLineNamesThePlace();
    void walkGoesRoundBothWays();
    void watchReportsTheEndOnce();
    void watchDropsAKilledRun();
};

// Each row gives the raw text, the exception expected from it and the places in F8 order. An empty
// exception with no places stands for text without a trace.
void RunTraceTest::parsesTheLastTrace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("exception");
    QTest::addColumn<QStringList>("places");
    QTest::newRow("uncaught")
        << "Exception in thread \"main\" java.lang.ArithmeticException: / by "
           "zero\n\tat Calc.divide(Calc.java:3)\n\tat Calc.main(Calc.java:6)\n"
        << "java.lang.ArithmeticException: / by zero" << QStringList{"Calc.java:3", "Calc.java:6"};
    // The thread's name itself contains quotes and blanks. Cutting at the second quote would leave
    // part of the name in front of java.lang.Error.
    QTest::newRow("thread name with quote and blank")
        << "Exception in thread \"my \"x\" worker\" java.lang.Error\n\tat A.run(A.java:2)\n"
        << "java.lang.Error" << QStringList{"A.java:2"};
    // The root cause first, innermost first; "... N more" adds nothing.
    QTest::newRow("caused by")
        << "Exception in thread \"main\" java.lang.IllegalStateException: wrap\n"
           "\tat pkg.Calc.main(Calc.java:9)\n"
           "Caused by: java.lang.RuntimeException: middle\n"
           "\tat pkg.Calc.load(Calc.java:20)\n\t... 1 more\n"
           "Caused by: java.lang.ArithmeticException: / by zero\n"
           "\tat pkg.Calc.divide(Calc.java:4)\n\tat pkg.Calc.load(Calc.java:19)\n\t... 2 more\n"
        << "java.lang.ArithmeticException: / by zero"
        << QStringList{"pkg/Calc.java:4", "pkg/Calc.java:19", "pkg/Calc.java:20",
                       "pkg/Calc.java:9"};
    // A printStackTrace() among other output; the last trace counts, text after it is no frame.
    QTest::newRow("printed, then another")
        << "start\njava.io.IOException: first\n\tat A.a(A.java:1)\nmiddle\n"
           "java.lang.NumberFormatException: For input string: \"x\"\n"
           "\tat java.base/java.lang.NumberFormatException.forInputString(NumberFormatException."
           "java:67)\n\tat java.base/java.lang.Integer.parseInt(Integer.java:668)\n"
           "\tat app//B.main(B.java:5)\nthe end\n"
        << "java.lang.NumberFormatException: For input string: \"x\""
        << QStringList{"java/lang/NumberFormatException.java:67", "java/lang/Integer.java:668",
                       "B.java:5"};
    // Lines indented below "Suppressed:" belong to that other exception, and so does the "Caused
    // by:" among them. Neither java.lang.Error nor its frame may replace the main exception at
    // T.java:8.
    QTest::newRow("suppressed left out")
        << "Exception in thread \"main\" java.lang.Exception: main\n\tat T.main(T.java:8)\n"
           "\tSuppressed: java.lang.Exception: closing\n\t\tat T.close(T.java:3)\n"
           "\t\t... 1 more\n\tCaused by: java.lang.Error: inner\n\t\tat T.x(T.java:2)\n"
        << "java.lang.Exception: main" << QStringList{"T.java:8"};
    // 1024 equal frames in a row shrink to one, so F8 gets from R.java:2 to R.java:5 in a single
    // step instead of over a thousand.
    QTest::newRow("repeated frame once")
        << "Exception in thread \"main\" java.lang.StackOverflowError\n" +
               QString("\tat R.down(R.java:2)\n").repeated(1024) + "\tat R.main(R.java:5)\n"
        << "java.lang.StackOverflowError" << QStringList{"R.java:2", "R.java:5"};
    // Native Method and Unknown Source give no file and line, so they yield no frame. The nested
    // class I$Inner still leads to I.java, and the carriage return must not end up in the
    // exception's text.
    QTest::newRow("CRLF, native and unknown frames")
        << "java.lang.Error: x\r\n\tat N.n(Native Method)\r\n\tat U.u(Unknown Source)\r\n"
           "\tat I$Inner.run(I.java:7)\r\n"
        << "java.lang.Error: x" << QStringList{"I.java:7"};
    // Near misses: "at home" has no tab before it, "at least(...)" names no file and line, and the
    // last line breaks off before a thread name.
    QTest::newRow("no trace") << "at home\n\tat least(not a frame)\nException in thread\n"
                              << QString() << QStringList{};
    QTest::newRow("empty") << QString() << QString() << QStringList{};
    // A frame counts only below an exception's line, so this one yields neither an exception nor a
    // place.
    QTest::newRow("frame on the first line has no header") << "\tat A.a(A.java:1)\n"
                                                           << QString() << QStringList{};
}

void RunTraceTest::parsesTheLastTrace() {
    QFETCH(QString, text);
    const RunTrace trace = parseRunTrace(text);
    // QTEST fetches the expected value from the column named in its second argument, so these two
    // need no QFETCH.
    QTEST(trace.exception, "exception");
    QTEST(placesOf(trace), "places");
}

// A package below a week folder maps through the class's package root; the JDK's frames and a
// file that is not there are no steps.
void RunTraceTest::linksOnlySourcesBelowThePackageRoot() {
    QTemporaryDir dir;
    const QString week = dir.path() + "/week1";
    QVERIFY(QDir().mkpath(week + "/pkg"));
    write(week + "/pkg/Calc.java", "package pkg;\n");
    // A real file beside week1, not in it. The invented frame ..Outside.x refers to it, and must
    // give no step although the file exists.
    write(dir.path() + "/Outside.java", "\n");
    const RunTrace trace =
        parseRunTrace(u"Exception in thread \"main\" java.lang.NumberFormatException: x\n"
                      "\tat java.base/java.lang.Integer.parseInt(Integer.java:668)\n"
                      "\tat pkg.Calc.read(Calc.java:4)\n\tat pkg.Gone.x(Gone.java:2)\n"
                      "\tat pkg.Calc.main(Calc.java:9)\n\tat ..Outside.x(Outside.java:1)\n");
    const QList<Diagnostic> steps = traceSteps(trace, week);
    QCOMPARE(steps.size(), 2);
    // Steps carry the canonical path, so the expected one is made canonical too; the temporary
    // folder may be reached through a symbolic link.
    const QString calc = QFileInfo(week + "/pkg/Calc.java").canonicalFilePath();
    QCOMPARE(steps[0].file, calc);
    QCOMPARE(steps[0].line, 4);
    QCOMPARE(steps[1].line, 9);
    QVERIFY(steps[0].step && steps[1].step);
    // A package root that does not exist gives an empty list.
    QVERIFY(traceSteps(trace, dir.path() + "/nowhere").isEmpty());
}

void RunTraceTest::statusLineNamesThePlace() {
    const RunTrace trace = parseRunTrace(u"Exception in thread \"main\" java.lang.NumberFormatExcep"
                                         "tion: x\n\tat java.base/java.lang.Integer.parseInt("
                                         "Integer.java:668)\n\tat Calc.main(Calc.java:12)\n");
    const Diagnostic step{DiagnosticKind::Other, "/p/Calc.java", 12};
    // With a step at hand, the text names the step's file and line and passes over the JDK frame
    // that comes first in the trace.
    QCOMPARE(runEndText("Calc", trace, {step}),
             QString("Calc ended with java.lang.NumberFormatException: x at Calc.java:12"));
    // Without steps the trace's first frame is named, even though it lies in the JDK and cannot be
    // opened.
    QCOMPARE(runEndText("Calc", trace, {}),
             QString("Calc ended with java.lang.NumberFormatException: x at Integer.java:668"));
    // The one frame is native and yields no place, so the text ends after the exception, without
    // an "at".
    QCOMPARE(runEndText("Calc", parseRunTrace(u"java.lang.Error\n\tat A.a(Native Method)\n"), {}),
             QString("Calc ended with java.lang.Error"));
}

void RunTraceTest::walkGoesRoundBothWays() {
    TraceWalk none;
    // An empty walk has nothing to give in either direction, and callers must test the result
    // before using it.
    QVERIFY(!none.next() && !none.previous());
    TraceWalk walk({{DiagnosticKind::Other, "a", 1},
                    {DiagnosticKind::Other, "a", 2},
                    {DiagnosticKind::Other, "a", 3}});
    QList<int> lines;
    // A new walk stands before its first step, so four calls give 1, 2, 3 and then 1 again. Going
    // back from 1 wraps round to 3, and then comes 2.
    for (int i = 0; i < 4; ++i)
        lines.append(walk.next()->line);
    lines.append(walk.previous()->line);
    lines.append(walk.previous()->line);
    QCOMPARE(lines, (QList<int>{1, 2, 3, 1, 3, 2}));
    TraceWalk back({{DiagnosticKind::Other, "a", 1}, {DiagnosticKind::Other, "a", 2}});
    QCOMPARE(back.previous()->line, 2); // from no current step, backward starts at the last
}

// The copy appears whole under its name; the watch reads it, removes it and reports once, also
// for a run that ended before the watch began.
void RunTraceTest::watchReportsTheEndOnce() {
    qRegisterMetaType<tamso::RunTrace>();
    QTemporaryDir dir;
    RunWatch watch;
    QSignalSpy ended(&watch, &RunWatch::ended);
    // Written before the watch begins. No file change will announce it any more, so watch() has to
    // look for itself; the signal is counted right after the call, without waiting.
    write(dir.path() + "/run-early.err", "java.lang.Error: early\n\tat E.e(E.java:1)\n");
    watch.watch(dir.path() + "/run-early.sh", "E", dir.path());
    QCOMPARE(ended.size(), 1);
    watch.watch(dir.path() + "/run-aaaaaa.sh", "Calc", dir.path());
    write(dir.path() + "/run-aaaaaa.pid", "1\n");
    // Written under another name and then renamed, which puts the complete file in place in one
    // step. Written directly as .err, it could be read half finished.
    write(dir.path() + "/run-aaaaaa.err.new",
          "Exception in thread \"main\" java.lang.ArithmeticException: / by zero\n"
          "\tat Calc.divide(Calc.java:3)\n");
    QVERIFY(QFile::rename(dir.path() + "/run-aaaaaa.err.new", dir.path() + "/run-aaaaaa.err"));
    // This end is noticed through the event loop, which wait() keeps running. The spy then holds 2
    // signals, the early run's at index 0 and this one at index 1.
    QVERIFY(ended.wait(5000));
    QCOMPARE(ended.size(), 2);
    QCOMPARE(ended[1][0].toString(), QString("Calc"));
    QCOMPARE(ended[1][1].toString(), dir.path());
    QCOMPARE(ended[1][2].value<RunTrace>().exception,
             QString("java.lang.ArithmeticException: / by zero"));
    QVERIFY(!QFile::exists(dir.path() + "/run-aaaaaa.err"));
    // Both runs have been reported, so the watch holds none of them any longer.
    QCOMPARE(watch.watchedCount(), 0);
}

// A runtime killed before its agent wrote anything: the pid file goes, the run is dropped.
void RunTraceTest::watchDropsAKilledRun() {
    QTemporaryDir dir;
    RunWatch watch;
    QSignalSpy ended(&watch, &RunWatch::ended);
    write(dir.path() + "/run-bbbbbb.pid", "1\n"); // seen as the watch begins
    watch.watch(dir.path() + "/run-bbbbbb.sh", "K", dir.path());
    QCOMPARE(watch.watchedCount(), 1);
    QVERIFY(QFile::remove(dir.path() + "/run-bbbbbb.pid"));
    // Polls with the event loop running until the watch has noticed that the pid file is gone.
    QTRY_COMPARE_WITH_TIMEOUT(watch.watchedCount(), 0, 5000);
    // With no copy of the output there is no trace to report, so the run leaves the watch without
    // an `ended` signal.
    QCOMPARE(ended.size(), 0);
}

QTEST_GUILESS_MAIN(RunTraceTest)
#include "test_run_trace.moc"
