// The words of a typed command-line text, and how a program call is shown.
#include "process/command_line.h"
#include "support/fake_program.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tamso;

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void quotingRoundTrips_data();
    void quotingRoundTrips();
    void shownCall_data();
    void shownCall();
    void resolve_data();
    void resolve();
};

void TestCommandLine::split_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("blanks separate") << "-v one two" << QStringList{"-v", "one", "two"};
    QTest::newRow("quoted words with blanks")
        << "\"/p/my dir/A.java\" x" << QStringList{"/p/my dir/A.java", "x"};
    QTest::newRow("quotes inside a word join it") << "a\"b c\"d" << QStringList{"ab cd"};
    QTest::newRow("runs of blanks and tabs separate once") << "  a \t b  " << QStringList{"a", "b"};
    QTest::newRow("empty quotes give an empty word") << "\"\" x" << QStringList{"", "x"};
    QTest::newRow("escaped quote") << "\"say \\\"hi\\\"\"" << QStringList{"say \"hi\""};
    QTest::newRow("backslashes not before a quote stay") << "a\\\\b\\c" << QStringList{"a\\\\b\\c"};
    QTest::newRow("even backslashes before a quote halve") << "\"a\\\\\"" << QStringList{"a\\"};
    QTest::newRow("an unclosed quote runs to the end") << "x \"a b" << QStringList{"x", "a b"};
    // A typed pattern is the program's to read: nothing is matched against files.
    QTest::newRow("patterns stay as typed") << "*.txt ?" << QStringList{"*.txt", "?"};
    QTest::newRow("nothing") << "" << QStringList{};
    QTest::newRow("blanks only") << " \t " << QStringList{};
}

void TestCommandLine::split() {
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(splitArguments(text), words);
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
    QCOMPARE(splitArguments(quoteArgument(text) + " next"), QStringList({text, "next"}));
}

void TestCommandLine::shownCall_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown");
    QTest::newRow("program alone") << "/etc/passwd" << QStringList{} << "\"/etc/passwd\"";
    QTest::newRow("a path with a blank stays one word")
        << "/x/hj dir/jdk/bin/javac" << QStringList{"-version"}
        << "\"/x/hj dir/jdk/bin/javac\" \"-version\"";
    QTest::newRow("quotes and an empty argument")
        << "xdg-open" << QStringList{"/p q/say \"hi\".java", ""}
        << "\"xdg-open\" \"/p q/say \\\"hi\\\".java\" \"\"";
}

void TestCommandLine::shownCall() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    QCOMPARE(shownCommandLine(program, arguments), shown);
    QCOMPARE(splitArguments(shown), QStringList{program} + arguments);
}

void TestCommandLine::resolve_data() {
    QTest::addColumn<QString>("name"); // <dir>: a temporary folder
    QTest::addColumn<QString>("found");
    QTest::newRow("bare name on PATH") << "sh" << QStandardPaths::findExecutable("sh");
    QTest::newRow("bare name not on PATH") << "no-such-tamso-program"
                                           << "";
    QTest::newRow("a path with a blank, as a whole") << "<dir>/hj dir/javac"
                                                     << "<dir>/hj dir/javac";
    QTest::newRow("never a prefix of a path") << "<dir>/hj dir/none"
                                              << "";
    QTest::newRow("no run bits") << "/etc/passwd"
                                 << "";
    QTest::newRow("a folder") << "<dir>"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestCommandLine::resolve() {
    QFETCH(QString, name);
    QFETCH(QString, found);
    QTemporaryDir dir;
    test::writeProgram(dir.filePath("hj"), "#!/bin/sh\n");
    test::writeProgram(dir.filePath("hj dir/javac"), "#!/bin/sh\n");
    name.replace("<dir>", dir.path());
    found.replace("<dir>", dir.path());
    QCOMPARE(resolveExecutable(name), found);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
