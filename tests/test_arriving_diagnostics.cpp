// Diagnostics found while the compiler's output arrives, in pieces of every size, are those found
// in the whole output, and their lines the same.
#include "compile/arriving_diagnostics.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tamso;

namespace {

// What the tests compare: every field of every diagnostic, one line each.
QStringList described(const QList<Diagnostic> &diagnostics) {
    QStringList lines;
    for (const Diagnostic &d : diagnostics)
        lines << QStringLiteral("%1 %2:%3:%4 line %5 link %6+%7 %8")
                     .arg(int(d.kind))
                     .arg(d.file)
                     .arg(d.line)
                     .arg(d.column)
                     .arg(d.textLine)
                     .arg(d.linkStart)
                     .arg(d.linkLength)
                     .arg(d.step);
    return lines;
}

// Fed the way the window is: the output so far, growing by `piece` characters at a time.
QList<Diagnostic> arriving(const QString &printed, const QString &after, qsizetype piece) {
    ArrivingDiagnostics found(QStringLiteral("/p"));
    for (qsizetype size = piece; size < printed.size(); size += piece)
        found.read(QStringView(printed).first(size));
    found.read(printed);
    found.finish(printed, after);
    return found.take();
}

} // namespace

class TestArrivingDiagnostics : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheWhole_data();
    void sameAsTheWhole();
    void outputBegunAgainIsReadAgain();
};

void TestArrivingDiagnostics::sameAsTheWhole_data() {
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("after"); // what the report adds
    const QDir data(QFINDTESTDATA("data/javac"));
    for (const QString &name : data.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile file(data.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(name)) << QString::fromUtf8(file.readAll()) << QString();
    }
    QTest::newRow("caret lines, CR LF")
        << "A.java:3: error: x\r\n    int y\r\n    ^\r\nA.java:4: warning: w\r\n  s\r\n  ^\r\n"
        << "";
    QTest::newRow("headers one after another, no carets")
        << QString("B.java:1: error: x\n").repeated(40) << "";
    QTest::newRow("a header on the last lines") << "x\ny\nB.java:9: error: z\n    q\n"
                                                << "";
    QTest::newRow("the caret comes with the last piece") << "C.java:2: error: e\n  f\n  ^"
                                                         << "";
    QTest::newRow("errors without a file among headers")
        << "error: invalid flag: -x\nB.java:1: error: a\n  s\n ^\nerror: y\n"
        << "";
    QTest::newRow("a stopped compile: the message ends the cut line")
        << "B.java:1: error: a\n  s\nB.java:2: err"
        << "Compilation stopped.";
    QTest::newRow("hints after the text")
        << "A.java:1: error: package org.x does not exist\nimport org.x.Y;\n        ^\n"
        << "Tamso: no library provides the package org.x.\r\n";
    QTest::newRow("characters beyond ASCII")
        << u"Ä.java:1: エラー: シンボルを見つけられません\n    ü++;\n    ^\n"_qs << "";
    QTest::newRow("nothing printed") << ""
                                     << "Done compiling *.java\r\nNo errors or warnings.";
}

void TestArrivingDiagnostics::sameAsTheWhole() {
    QFETCH(QString, printed);
    QFETCH(QString, after);
    const QStringList whole = described(parseDiagnostics(printed + after, QStringLiteral("/p")));
    for (const qsizetype piece : {1, 2, 3, 5, 7, 16, 61, 4096})
        QCOMPARE(described(arriving(printed, after, piece)), whole);
}

// A compile that goes on with javac after the server broke shows javac's text from its start.
void TestArrivingDiagnostics::outputBegunAgainIsReadAgain() {
    ArrivingDiagnostics found(QStringLiteral("/p"));
    found.read(u"A.java:1: error: a\nA.java:2: error: b\nA.java:3: error: c\nx\n");
    const QString javac = QStringLiteral("B.java:5: error: d\n");
    found.read(javac);
    found.finish(javac, {});
    QCOMPARE(described(found.take()), described(parseDiagnostics(javac, QStringLiteral("/p"))));
}

QTEST_GUILESS_MAIN(TestArrivingDiagnostics)
#include "test_arriving_diagnostics.moc"
