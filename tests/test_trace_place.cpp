// The first place F8 opens, as the run agent finds it inside the JVM: the line the run script
// prints must name the place where Tamso's own walk of the same trace begins.
#include "run/run_trace.h"
#include "run/trace_place.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tamso;

// Runs each sample stack trace through firstTracePlace and compares the result, as FILE:LINE or
// empty, with the row's expected text. It then compares it with the first step that parseRunTrace
// and traceSteps yield for the same text, so the two ways cannot drift apart unseen. initTestCase
// builds the source tree before the first row, and all rows share it without changing it. A row
// that expects no place has to fail both ways too.
class TracePlaceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void findsTheFirstPlace_data();
    void findsTheFirstPlace();

private:
    QTemporaryDir dir_;
};

// The package root's sources: Calc, Outer (with inner classes) and pkg/Deep; Dir.java is a folder.
void TracePlaceTest::initTestCase() {
    QVERIFY(QDir(dir_.path()).mkpath("pkg"));
    QVERIFY(QDir(dir_.path()).mkpath("Dir.java"));
    // The files stay empty: the rows need them to exist, while the expected line numbers come from
    // the trace text alone.
    for (const char *name : {"Calc.java", "Outer.java", "pkg/Deep.java", "Ünï.java"}) {
        QFile file(dir_.filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TracePlaceTest::findsTheFirstPlace_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("place"); // FILE:LINE; empty: none
    QTest::newRow("uncaught") << QByteArray("Exception in thread \"main\" java.lang.Error: x\n"
                                            "\tat Calc.divide(Calc.java:3)\n"
                                            "\tat Calc.main(Calc.java:6)\n")
                              << "Calc.java:3";
    // Integer.java is not under the root, so its frame is passed over. The app// before the class
    // must not hide Calc.
    QTest::newRow("JDK frames first")
        << QByteArray("Exception in thread \"main\" java.lang.NumberFormatException: x\n"
                      "\tat java.base/java.lang.Integer.parseInt(Integer.java:652)\n"
                      "\tat app//Calc.main(Calc.java:4)\n")
        << "Calc.java:4";
    // The root cause's frames before the outer exceptions', whichever comes first in the text.
    QTest::newRow("caused by")
        << QByteArray("Exception in thread \"main\" java.lang.IllegalStateException: outer\n"
                      "\tat Calc.main(Calc.java:9)\n"
                      "Caused by: java.lang.RuntimeException: middle\n"
                      "\tat Outer.load(Outer.java:5)\n"
                      "\t... 1 more\n"
                      "Caused by: java.lang.ArithmeticException: inner\n"
                      "\tat pkg.Deep.f(Deep.java:3)\n"
                      "\t... 2 more\n")
        << "Deep.java:3";
    // The innermost exception has only a JDK frame, so the search goes one cause outwards, to
    // Outer.java:5, and not straight to Calc.java:9. The frame's class is a nested one, yet its
    // source is Outer.java.
    QTest::newRow("root cause without a project frame")
        << QByteArray("Exception in thread \"main\" java.lang.IllegalStateException: outer\n"
                      "\tat Calc.main(Calc.java:9)\n"
                      "Caused by: java.lang.RuntimeException: middle\n"
                      "\tat Outer$Inner$1.run(Outer.java:5)\n"
                      "\t... 1 more\n"
                      "Caused by: java.io.IOException: inner\n"
                      "\tat java.base/java.io.FileInputStream.open0(Native Method)\n"
                      "\t... 2 more\n")
        << "Outer.java:5";
    // The frame below Suppressed must be skipped without ending the search: Calc.java:7 follows it
    // and belongs to the exception itself.
    QTest::newRow("suppressed frames are not the exception's")
        << QByteArray("Exception in thread \"main\" java.lang.Error: x\n"
                      "\tat java.base/java.util.Objects.requireNonNull(Objects.java:9)\n"
                      "\tSuppressed: java.lang.Error: y\n"
                      "\t\tat Calc.close(Calc.java:20)\n"
                      "\tat Calc.main(Calc.java:7)\n")
        << "Calc.java:7";
    QTest::newRow("printStackTrace: the last trace counts")
        << QByteArray("java.lang.Error: first\n"
                      "\tat Calc.main(Calc.java:2)\n"
                      "went on\n"
                      "java.lang.Error: second\n"
                      "\tat Outer.main(Outer.java:8)\n")
        << "Outer.java:8";
    // The carriage return after the closing parenthesis must not spoil the frame.
    QTest::newRow("carriage returns")
        << QByteArray("java.lang.Error\r\n\tat Calc.main(Calc.java:5)\r\n") << "Calc.java:5";
    QTest::newRow("no newline at the end")
        << QByteArray("java.lang.Error\n\tat Calc.main(Calc.java:5)") << "Calc.java:5";
    QTest::newRow("a file name beyond ASCII")
        << QByteArray("java.lang.Error\n\tat \xc3\x9cn\xc3\xaf.main(\xc3\x9cn\xc3\xaf.java:1)\n")
        << "Ünï.java:1";
    QTest::newRow("a package without its folder")
        << QByteArray("java.lang.Error\n\tat other.Calc.main(Calc.java:5)\n") << "";
    QTest::newRow("a folder named as a source")
        << QByteArray("java.lang.Error\n\tat Dir.main(Dir.java:5)\n") << "";
    QTest::newRow("no line") << QByteArray("java.lang.Error\n\tat Calc.main(Calc.java)\n") << "";
    // Lines count from 1, so a zero names no place.
    QTest::newRow("line zero") << QByteArray("java.lang.Error\n\tat Calc.main(Calc.java:0)\n")
                               << "";
    // The number has to fill the space up to the parenthesis: 1x is not read as 1.
    QTest::newRow("not a number") << QByteArray("java.lang.Error\n\tat Calc.main(Calc.java:1x)\n")
                                  << "";
    QTest::newRow("a frame without a class")
        << QByteArray("java.lang.Error\n\tat main(Calc.java:5)\n") << "";
    // The opening parenthesis is lacking, so the indented at does not make this a frame.
    QTest::newRow("an at line that is no frame")
        << QByteArray("java.lang.Error\n\tat Calc.main Calc.java:5)\n") << "";
    // The frame is well formed, but no exception line stands before it.
    QTest::newRow("a frame on the first line alone")
        << QByteArray("\tat Calc.main(Calc.java:5)\n") << "";
    QTest::newRow("unindented") << QByteArray("java.lang.Error\nat Calc.main(Calc.java:5)\n") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TracePlaceTest::findsTheFirstPlace() {
    QFETCH(QByteArray, text);
    QFETCH(QString, place);
    const QByteArray root = QFile::encodeName(dir_.path());
    const TracePlace found = firstTracePlace({text.constData(), size_t(text.size())}, root);
    // An empty file stands for no place and becomes an empty text, which equals the "" of the
    // rows.
    const QString foundPlace =
        found.file.empty() ? QString()
                           : QString::fromUtf8(found.file.data(), found.file.size()) + u':' +
                                 QString::fromUtf8(found.line.data(), found.line.size());
    QCOMPARE(foundPlace, place);
    // Only the first step counts here. Its file is cut down to the bare name, so a source in pkg
    // compares as Deep.java:3 on both sides.
    const QList<Diagnostic> steps = traceSteps(parseRunTrace(QString::fromUtf8(text)), dir_.path());
    const QString walked = steps.isEmpty() ? QString()
                                           : QFileInfo(steps.front().file).fileName() + u':' +
                                                 QString::number(steps.front().line);
    QCOMPARE(foundPlace, walked);
}

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TracePlaceTest)
#include "test_trace_place.moc"
