// Choosing tests of a finished run to run again: which failed, which test a line of the report
// names, and the launcher's selectors for them.
#include "test/test_picks.h"
#include "test/test_report.h"

#include <QTest>

using namespace tamso;

namespace {

// JUnit's tree and failures for a class with a nested class, a parameterized test, a display
// name and a failure message that holds a mark, and a JUnit 4 class in a package.
const QStringList printedLines{
    "'-- JUnit Jupiter [OK]",                                          // 0
    "  '-- CalcTest [OK]",                                             // 1
    "    +-- adds() [OK]",                                             // 2
    "    +-- fails() [X] expected: <1> but was: <2> [OK]",             // 3
    "    +-- Named [S] one [X] x",                                     // 4
    "    +-- param(int, String) [OK]",                                 // 5
    "    | +-- [1] 1, a [OK]",                                         // 6
    "    | '-- [2] 2, b [X] bad",                                      // 7
    "    '-- Inner [OK]",                                              // 8
    "      '-- fails() [X] deep",                                      // 9
    "      multi-line message",                                        // 10
    "'-- JUnit Vintage [OK]",                                          // 11
    "  '-- pkg.OldTest [OK]",                                          // 12
    "    '-- fails [X] no",                                            // 13
    "",                                                                // 14
    "Failures (2):",                                                   // 15
    "  JUnit Jupiter:CalcTest:fails()",                                // 16
    "    MethodSource [className = 'CalcTest', methodName = 'fails', " // 17
    "methodParameterTypes = '']",
    "    => org.opentest4j.AssertionFailedError: expected: <1>",       // 18
    "       CalcTest.fails(CalcTest.java:5)",                          // 19
    "  JUnit Jupiter:CalcTest:param(int, String):[2] 2, b",            // 20
    "    MethodSource [className = 'CalcTest', methodName = 'param', " // 21
    "methodParameterTypes = 'int, java.lang.String']",
    "    => org.opentest4j.AssertionFailedError: bad",                // 22
    "  JUnit Jupiter:SetupTest",                                      // 23
    "    ClassSource [className = 'SetupTest', filePosition = null]", // 24
    "    => java.lang.IllegalStateException: no db",                  // 25
    "",                                                               // 26
    "Test run finished after 97 ms",                                  // 27
};

// The watch's lines for the tree above, with the selectors it writes.
const QByteArray watchText =
    "plan\t7\n"
    "test\tSUCCESSFUL\tCalcTest\tadds()\t\tCalcTest#adds()\tCalcTest\tadds()\n"
    "test\tFAILED\tCalcTest\tfails()\texpected\tCalcTest#fails()\tCalcTest\tfails()\n"
    "test\tSKIPPED\tCalcTest\tNamed [S] one\tx\tCalcTest#named()\tCalcTest\tNamed [S] one\n"
    "test\tSUCCESSFUL\tCalcTest\t[1] 1, a\t\tCalcTest#param(int,java.lang.String)\tCalcTest\t"
    "param(int, String)\t[1] 1, a\n"
    "test\tFAILED\tCalcTest\t[2] 2, b\tbad\tCalcTest#param(int,java.lang.String)\tCalcTest\t"
    "param(int, String)\t[2] 2, b\n"
    "test\tFAILED\tCalcTest\tfails()\tdeep\tCalcTest$Inner#fails()\tCalcTest\tInner\tfails()\n"
    "test\tFAILED\tpkg.OldTest\tfails\tno\tpkg.OldTest#fails()\tpkg.OldTest\tfails\n"
    "done\n";

} // namespace

// Qt Test calls each private slot below as a test. A slot ending in _data runs first and builds
// the rows for the slot it is named after, which then runs once per row. No test here starts a
// Java process; they feed fixed text to the parsing functions.
class TestTestPicks : public QObject {
    Q_OBJECT
private slots:
    void linesNameTheirTests();
    void failedTests_data();
    void failedTests();
    void keptResultsNameTheirTests();
    void selectors_data();
    void selectors();
    void selectorArgumentsForTheLauncher();
};

// Line numbers in the result are indexes into printedLines, since the entries are joined with one
// line break each. Entries 17 and 21 consist of two adjacent string literals that the compiler
// joins, so each is still a single line.
void TestTestPicks::linesNameTheirTests() {
    const QString printed = printedLines.join("\r\n");
    const QHash<int, QString> named = testLinesOf(printed, readTestReport(watchText));
    const QString param = "CalcTest#param(int,java.lang.String)";
    const QHash<int, QString> expected{
        {2, "CalcTest#adds()"},
        {3, "CalcTest#fails()"},
        {4, "CalcTest#named()"},
        {6, param},
        {7, param},
        {9, "CalcTest$Inner#fails()"},
        {13, "pkg.OldTest#fails()"},
        {16, "CalcTest#fails()"},
        {17, "CalcTest#fails()"},
        {18, "CalcTest#fails()"},
        {19, "CalcTest#fails()"},
        {20, param},
        {21, param},
        {22, param},
    };
    // The whole hash is compared, so a line that names a test it should not fails as well as a
    // line left out.
    QCOMPARE(named, expected);
    // Without the watch's report, only the failures' sources name tests.
    QCOMPARE(testLinesOf(printed, {}).keys().size(), 7);
    // A line breaks in LF alone as well.
    QCOMPARE(testLinesOf(printedLines.join("\n"), readTestReport(watchText)), expected);
}

void TestTestPicks::failedTests_data() {
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QStringList>("failed");
    // Four of the seven test lines are FAILED. The failing invocation [2] 2, b is listed under its
    // method's selector, without an invocation number.
    QTest::newRow("each failed method once, in the order they ended")
        << watchText
        << QStringList{"CalcTest#fails()", "CalcTest#param(int,java.lang.String)",
                       "CalcTest$Inner#fails()", "pkg.OldTest#fails()"};
    // A stuck line has its selector in the sixth field. The test never got a FAILED line, yet it
    // joins the list behind those that did.
    QTest::newRow("the stuck test is one")
        << QByteArray("plan\t3\ntest\tFAILED\tSpinTest\tbad\tx\tSpinTest#bad()\tSpinTest\tbad\n"
                      "stuck\tSpinTest\tspins()\ttest\t10\tSpinTest#spins()\n")
        << QStringList{"SpinTest#bad()", "SpinTest#spins()"};
    // The kind here is class instead of test and the selector field is empty, so there is no
    // method to run again.
    QTest::newRow("a stuck constructor is none")
        << QByteArray("plan\t1\nstuck\tHangTest\tHangTest\tclass\t2\t\n") << QStringList{};
    QTest::newRow("none failed")
        << QByteArray("plan\t1\ntest\tSUCCESSFUL\tA\tt()\t\tA#t()\tA\tt()\ndone\n")
        << QStringList{};
    // The first line stops after the message and has no selector at all. The second has a blank
    // and another option behind A#u(), so it is dropped and never reaches the launcher's
    // arguments.
    QTest::newRow("a report without selectors, one with odd names")
        << QByteArray("plan\t2\ntest\tFAILED\tA\tt()\tx\ntest\tFAILED\tA\tu()\tx\tA#u() "
                      "--scan-classpath\tA\tu()\n")
        << QStringList{};
}

void TestTestPicks::failedTests() {
    QFETCH(QByteArray, report);
    QFETCH(QStringList, failed);
    QCOMPARE(failedTestSelectors(readTestReport(report)), failed);
}

// A run that ended early shows the watch's results; each test's line names it.
void TestTestPicks::keptResultsNameTheirTests() {
    // The report lacks a done line, as after a run that was cut.
    const TestReport report = readTestReport(
        "plan\t3\ntest\tSUCCESSFUL\tSpinTest\tquick\t\tSpinTest#quick()\tSpinTest\tquick\n"
        "test\tFAILED\tOther\tbad\tno\tOther#bad()\tOther\tbad\n"
        "stuck\tOther\tspins()\ttest\t1\tOther#spins()\n");
    // Two class headings and three tests make five lines, each ended by a line break; splitting
    // therefore gives a sixth, empty piece.
    QCOMPARE(watchedResultsText(report).split("\r\n").size(), 6);
    // Index n of this list belongs to line n of the results text. Class headings hold an empty
    // string to keep the two in step.
    QCOMPARE(watchedResultSelectors(report),
             (QStringList{"", "SpinTest#quick()", "", "Other#bad()", "Other#spins()"}));
}

void TestTestPicks::selectors_data() {
    QTest::addColumn<QString>("selector");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "CalcTest#adds()" << true;
    // Dots, a dollar sign, brackets and a comma without a blank after it are all part of a valid
    // selector.
    QTest::newRow("package, nested, parameters")
        << "pkg.sub.Outer$Inner#m(int,java.lang.String[])" << true;
    QTest::newRow("letters of any language") << "Prüfung#größe()" << true;
    QTest::newRow("a blank would split the argument") << "A#m(int, int)" << false;
    // A line break inside a selector would start a new argument, so it must be refused even though
    // the text before it is valid.
    QTest::newRow("a second option") << "A#m()\n--scan-classpath" << false;
    QTest::newRow("quotes an argument file reads") << "A#m(\"x\")" << false;
    QTest::newRow("no method") << "CalcTest" << false;
    QTest::newRow("two methods") << "A#m()#n()" << false;
    QTest::newRow("empty") << "" << false;
}

void TestTestPicks::selectors() {
    QFETCH(QString, selector);
    QFETCH(bool, valid);
    QCOMPARE(isSelector(selector), valid);
}

// The first list becomes class selectors and the second method selectors, in the order given.
void TestTestPicks::selectorArgumentsForTheLauncher() {
    QCOMPARE(selectorArguments({"pkg.A", "B"}, {}),
             (QStringList{"--select-class=pkg.A", "--select-class=B"}));
    QCOMPARE(selectorArguments({}, {"pkg.A$In#m(int)", "B#t()"}),
             (QStringList{"--select-method=pkg.A$In#m(int)", "--select-method=B#t()"}));
    // The class is what stands before the #, with the dollar sign of a nested class kept. The
    // title for people only turns the # into a dot.
    QCOMPARE(selectorClass("pkg.A$In#m(int)"), QStringLiteral("pkg.A$In"));
    QCOMPARE(selectorTitle("pkg.A$In#m(int)"), QStringLiteral("pkg.A$In.m(int)"));
}

QTEST_GUILESS_MAIN(TestTestPicks)
#include "test_test_picks.moc"
