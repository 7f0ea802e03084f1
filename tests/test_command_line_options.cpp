// The command line: what it prints, what it refuses, which project root it gives, and that the
// program answers it without a display.
#include "app/command_line_options.h"
#include "build_settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tamso;
using Action = StartOptions::Action;

class TestCommandLineOptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void parses_data();
    void parses();
    void graphicalSession_data();
    void graphicalSession();
    void programAnswersWithoutADisplay_data();
    void programAnswersWithoutADisplay();

private:
    QTemporaryDir dir_;
};

void TestCommandLineOptions::initTestCase() {
    QVERIFY(QDir(dir_.path()).mkpath("java/lab 1"));
    QFile file(dir_.path() + "/java/A.java");
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Arguments after the program's name; "@" stands for the temporary folder, which is also the
// working directory. The expected text is the start of what is printed.
void TestCommandLineOptions::parses_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("root");

    const QString usage = "Usage: tamso [options] [directory]\n";
    QTest::newRow("nothing runs with the stored root") << QStringList() << Action::Run << ""
                                                       << "";
    QTest::newRow("--version") << QStringList{"--version"} << Action::Print
                               << "Tamso " + versionText() + "\n"
                               << "";
    QTest::newRow("-v") << QStringList{"-v"} << Action::Print << "Tamso " + versionText() + "\n"
                        << "";
    QTest::newRow("--help") << QStringList{"--help"} << Action::Print << usage << "";
    QTest::newRow("-h wins over a directory")
        << QStringList{"@/java", "-h"} << Action::Print << usage << "";
    QTest::newRow("absolute directory") << QStringList{"@/java"} << Action::Run << ""
                                        << "@/java";
    QTest::newRow("relative directory with a blank")
        << QStringList{"java/lab 1"} << Action::Run << ""
        << "@/java/lab 1";
    QTest::newRow("trailing slash of shell completion") << QStringList{"java/"} << Action::Run << ""
                                                        << "@/java";
    QTest::newRow("dot") << QStringList{"."} << Action::Run << ""
                         << "@";
    QTest::newRow("Qt's own options pass")
        << QStringList{"-style", "fusion", "-reverse", "java"} << Action::Run << ""
        << "@/java";
    QTest::newRow("missing directory")
        << QStringList{"nowhere"} << Action::Fail << "tamso: nowhere: No such directory\n"
        << "";
    QTest::newRow("a file") << QStringList{"java/A.java"} << Action::Fail
                            << "tamso: java/A.java: Not a directory\n"
                            << "";
    QTest::newRow("two directories")
        << QStringList{"java", "."} << Action::Fail << "tamso: more than one directory given\n"
        << "";
    QTest::newRow("unknown option")
        << QStringList{"--verbose"} << Action::Fail << "tamso: Unknown option 'verbose'.\n"
        << "";
    QTest::newRow("Qt option without its value")
        << QStringList{"-style"} << Action::Fail << "tamso: Missing value after '-style'.\n"
        << "";
}

void TestCommandLineOptions::parses() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, text);
    QFETCH(QString, root);
    for (QString &argument : arguments)
        argument.replace("@", dir_.path());
    const StartOptions options = parseStartOptions(QStringList{"tamso"} + arguments, dir_.path());
    QCOMPARE(options.action, action);
    QVERIFY2(text.isEmpty() ? options.text.isEmpty() : options.text.startsWith(text),
             qPrintable(options.text));
    QCOMPARE(options.exitStatus, action == Action::Fail ? 1 : 0);
    if (action == Action::Fail)
        QVERIFY(options.text.endsWith("Try 'tamso --help' for more information.\n"));
    if (text.startsWith("Usage"))
        QVERIFY(options.text.contains("-v, --version") && options.text.contains("directory"));
    QCOMPARE(options.projectRoot, QString(root).replace("@", dir_.path()));
}

void TestCommandLineOptions::graphicalSession_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("session");

    QTest::newRow("nothing set") << QStringList() << QStringList() << false;
    QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="} << QStringList() << false;
    QTest::newRow("X11") << QStringList{"DISPLAY=:0"} << QStringList() << true;
    QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QStringList() << true;
    QTest::newRow("platform chosen by variable")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList() << true;
    QTest::newRow("platform chosen on the command line")
        << QStringList() << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("a directory named like the option is no platform")
        << QStringList() << QStringList{"platform"} << false;
}

void TestCommandLineOptions::graphicalSession() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(bool, session);
    QProcessEnvironment env;
    for (const QString &entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    QCOMPARE(hasGraphicalSession(env, QStringList{"tamso"} + arguments), session);
}

// The real program, with no display and no platform: it must answer and never abort.
void TestCommandLineOptions::programAnswersWithoutADisplay_data() {
    QTest::addColumn<QString>("lang"); // LANG, with every other locale variable unset
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const QString c = QStringLiteral("C.UTF-8");
    QTest::newRow("--version") << c << QStringList{"--version"} << 0
                               << ("Tamso " + versionText() + "\n").toUtf8() << QByteArray();
    QTest::newRow("--help") << c << QStringList{"--help"} << 0
                            << QByteArray("Usage: tamso [options] [directory]\n") << QByteArray();
    QTest::newRow("unknown option") << c << QStringList{"--bogus"} << 1 << QByteArray()
                                    << QByteArray("tamso: Unknown option 'bogus'.\n");
    QTest::newRow("no graphical session")
        << c << QStringList{"."} << 1 << QByteArray()
        << QByteArray("tamso: Tamso needs a graphical session, but neither DISPLAY nor "
                      "WAYLAND_DISPLAY is set.\n");
    // The answers come in the user's language, Qt's own part of them too; the version is data.
    const QString de = QStringLiteral("de_DE.UTF-8");
    const QString es = QStringLiteral("es_ES.UTF-8");
    QTest::newRow("German --help")
        << de << QStringList{"--help"} << 0
        << QByteArray("Aufruf: tamso [Optionen] [Verzeichnis]\n") << QByteArray();
    QTest::newRow("German --version") << de << QStringList{"--version"} << 0
                                      << ("Tamso " + versionText() + "\n").toUtf8() << QByteArray();
    QTest::newRow("German unknown option")
        << de << QStringList{"--bogus"} << 1 << QByteArray()
        << QByteArray("tamso: Unbekannte Option 'bogus'.\n"
                      "\xe2\x80\x9etamso --help\xe2\x80\x9c liefert weitere Informationen.\n");
    QTest::newRow("Spanish missing directory")
        << es << QStringList{"nowhere"} << 1 << QByteArray()
        << QByteArray("tamso: nowhere: No existe el directorio\n"
                      "Pruebe \xc2\xabtamso --help\xc2\xbb para m\xc3\xa1s informaci\xc3\xb3n.\n");
    QTest::newRow("Spanish no graphical session")
        << es << QStringList{"."} << 1 << QByteArray()
        << QByteArray("tamso: Tamso necesita una sesi\xc3\xb3n gr\xc3\xa1"
                      "fica, pero no est\xc3\xa1 definida ni DISPLAY ni WAYLAND_DISPLAY.\n");
}

void TestCommandLineOptions::programAnswersWithoutADisplay() {
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(name);
    env.insert("LANG", lang);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir_.path());
    program.start(TAMSO_PROGRAM, arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QByteArray printed = program.readAllStandardOutput();
    const QByteArray complained = program.readAllStandardError();
    QVERIFY2(printed.startsWith(out) && (out.isEmpty() ? printed.isEmpty() : true), printed);
    QVERIFY2(complained.startsWith(err) && (err.isEmpty() ? complained.isEmpty() : true),
             complained);
    if (out.startsWith("Tamso"))
        QCOMPARE(printed, out);
}

QTEST_GUILESS_MAIN(TestCommandLineOptions)
#include "test_command_line_options.moc"
