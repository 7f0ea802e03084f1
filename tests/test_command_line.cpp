// Splitting one command-line text into a program and its arguments.
#include "process/command_line.h"
#include "support/fake_program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tamso;

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void split_data();
    void split();
    void quotingRoundTrips_data();
    void quotingRoundTrips();

private:
    QTemporaryDir dir_;
    QString spaced_; // an executable whose path holds blanks
};

void TestCommandLine::initTestCase() {
    spaced_ = test::writeProgram(dir_.filePath("Program Files/jdk 17/bin/javac"), "#!/bin/sh\n");
}

void TestCommandLine::split_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("found");

    const QString sh = QStringLiteral("/bin/sh");
    QTest::newRow("bare name on PATH") << "sh -c exit"
                                       << "sh" << QStringList{"-c", "exit"} << true;
    QTest::newRow("full path") << "/bin/sh -c exit" << sh << QStringList{"-c", "exit"} << true;
    QTest::newRow("quoted program")
        << "\"/bin/sh\" \"a b\" c" << sh << QStringList{"a b", "c"} << true;
    QTest::newRow("quoted program glued to its argument")
        << "\"/bin/sh\"x" << sh << QStringList{"x"} << true;
    QTest::newRow("unquoted path with blanks") << "@SPACED@ *.java"
                                               << "@SPACED@" << QStringList{"*.java"} << true;
    QTest::newRow("unquoted path with blanks, nothing after")
        << "@SPACED@"
        << "@SPACED@" << QStringList{} << true;
    QTest::newRow("quoted argument with blanks")
        << "@SPACED@ \"/p/my dir/A.java\""
        << "@SPACED@" << QStringList{"/p/my dir/A.java"} << true;
    QTest::newRow("quotes inside an argument join it") << "sh a\"b c\"d"
                                                       << "sh" << QStringList{"ab cd"} << true;
    QTest::newRow("runs of blanks separate once") << "sh   a \t b"
                                                  << "sh" << QStringList{"a", "b"} << true;
    QTest::newRow("empty quotes give an empty argument") << "sh \"\""
                                                         << "sh" << QStringList{""} << true;
    QTest::newRow("escaped quote") << "sh \"say \\\"hi\\\"\""
                                   << "sh" << QStringList{"say \"hi\""} << true;
    QTest::newRow("backslashes not before a quote stay")
        << "sh a\\\\b\\c"
        << "sh" << QStringList{"a\\\\b\\c"} << true;
    QTest::newRow("even backslashes before a quote halve") << "sh \"a\\\\\""
                                                           << "sh" << QStringList{"a\\"} << true;
    QTest::newRow("missing program") << "no-such-tamso-program -x"
                                     << "no-such-tamso-program" << QStringList{"-x"} << false;
    QTest::newRow("not executable") << "/etc/passwd x"
                                    << "/etc/passwd" << QStringList{"x"} << false;
    QTest::newRow("empty line") << ""
                                << "" << QStringList{} << false;
}

void TestCommandLine::split() {
    QFETCH(QString, line);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, found);
    line.replace("@SPACED@", spaced_);
    program.replace("@SPACED@", spaced_);
    const ProgramCall call = splitCommandLine(line);
    QCOMPARE(call.program, program);
    QCOMPARE(call.arguments, arguments);
    QCOMPARE(call.found, found);
}

void TestCommandLine::quotingRoundTrips_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "/home/s/proj/A.java";
    QTest::newRow("blanks") << "/home/s/my proj/A.java";
    QTest::newRow("double quote") << "/srv/say \"hi\"/A.java";
    QTest::newRow("backslash before a quote") << "/srv/a\\\"b";
    QTest::newRow("trailing backslash") << "/srv/dir\\";
    QTest::newRow("single quote and dollar") << "/srv/it's $HOME";
    QTest::newRow("empty") << "";
}

void TestCommandLine::quotingRoundTrips() {
    QFETCH(QString, text);
    const ProgramCall call = splitCommandLine("sh " + quoteArgument(text) + " next");
    QCOMPARE(call.arguments, QStringList({text, "next"}));
    QCOMPARE(call.quoted, QList<bool>({true, false}));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
