// Which terminal runs a class, and with which arguments, for the programs found on PATH.
#include "platform/terminal.h"
#include "support/file_tree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tamso::platform;

class TestTerminal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        path_ = qgetenv("PATH");
        wayland_ = qgetenv("WAYLAND_DISPLAY");
    }
    void cleanup() {
        qputenv("PATH", path_);
        qputenv("WAYLAND_DISPLAY", wayland_);
    }
    void choice_data();
    void choice();
    void knownNamesTheOrder();

private:
    QByteArray path_, wayland_;
};

void TestTerminal::choice_data() {
    QTest::addColumn<QStringList>("files"); // laid out below a temporary folder
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<QString>("program"); // relative to the folder; "" for none
    QTest::addColumn<QStringList>("arguments");

    const QStringList run = {"/bin/sh", "/r/run-1.sh"};
    QTest::newRow("nothing installed") << QStringList{} << false << "" << QStringList{};
    QTest::newRow("xdg-terminal-exec first")
        << QStringList{"bin/xdg-terminal-exec*", "bin/x-terminal-emulator*", "bin/xterm*"} << false
        << "bin/xdg-terminal-exec" << (QStringList{"--title=T i", "--"} + run);
    QTest::newRow("x-terminal-emulator to the xfce4 wrapper runs xfce4-terminal itself")
        << QStringList{"usr/xfce4-terminal.wrapper*", "usr/xfce4-terminal*",
                       "etc/x-terminal-emulator -> ../usr/xfce4-terminal.wrapper",
                       "bin/x-terminal-emulator -> ../etc/x-terminal-emulator", "bin/xterm*"}
        << false << "usr/xfce4-terminal"
        << (QStringList{"--disable-server", "-T", "T i", "-x"} + run);
    QTest::newRow("gnome wrapper")
        << QStringList{"usr/gnome-terminal.wrapper*", "usr/gnome-terminal*",
                       "bin/x-terminal-emulator -> ../usr/gnome-terminal.wrapper"}
        << false << "usr/gnome-terminal" << (QStringList{"--title=T i", "--"} + run);
    QTest::newRow("mate wrapper, terminal found on PATH only")
        << QStringList{"usr/mate-terminal.wrapper*", "bin/mate-terminal*",
                       "bin/x-terminal-emulator -> ../usr/mate-terminal.wrapper"}
        << false << "bin/mate-terminal" << (QStringList{"-t", "T i", "-x"} + run);
    QTest::newRow("tilix wrapper")
        << QStringList{"usr/tilix.wrapper*", "usr/tilix*",
                       "bin/x-terminal-emulator -> ../usr/tilix.wrapper"}
        << false << "usr/tilix" << (QStringList{"-t", "T i", "-e"} + run);
    QTest::newRow("lxterm stands for xterm")
        << QStringList{"usr/lxterm*", "usr/xterm*", "bin/x-terminal-emulator -> ../usr/lxterm"}
        << false << "usr/xterm" << (QStringList{"-fa", "monospace", "-T", "T i", "-e"} + run);
    QTest::newRow("koi8rxterm stands for xterm")
        << QStringList{"usr/koi8rxterm*", "usr/xterm*",
                       "bin/x-terminal-emulator -> ../usr/koi8rxterm"}
        << false << "usr/xterm" << (QStringList{"-fa", "monospace", "-T", "T i", "-e"} + run);
    QTest::newRow("a wrapper whose terminal is gone takes the policy form")
        << QStringList{"usr/xfce4-terminal.wrapper*",
                       "bin/x-terminal-emulator -> ../usr/xfce4-terminal.wrapper"}
        << false << "bin/x-terminal-emulator" << (QStringList{"-T", "T i", "-e"} + run);
    QTest::newRow("an unknown x-terminal-emulator takes the policy form")
        << QStringList{"usr/weirdterm*", "bin/x-terminal-emulator -> ../usr/weirdterm",
                       "bin/xterm*"}
        << false << "bin/x-terminal-emulator" << (QStringList{"-T", "T i", "-e"} + run);
    QTest::newRow("a link straight to a known terminal")
        << QStringList{"usr/konsole*", "bin/x-terminal-emulator -> ../usr/konsole"} << false
        << "usr/konsole" << (QStringList{"--separate", "-e"} + run);
    QTest::newRow("known list in order")
        << QStringList{"bin/xterm*", "bin/kitty*", "bin/tilix*"} << false << "bin/tilix"
        << (QStringList{"-t", "T i", "-e"} + run);
    QTest::newRow("terminator") << QStringList{"bin/terminator*", "bin/xterm*"} << false
                                << "bin/terminator" << (QStringList{"-T", "T i", "-x"} + run);
    QTest::newRow("qterminal has no title option")
        << QStringList{"bin/qterminal*"} << false << "bin/qterminal" << (QStringList{"-e"} + run);
    QTest::newRow("lxterminal gets one quoted line")
        << QStringList{"bin/lxterminal*"} << false << "bin/lxterminal"
        << QStringList{"-T", "T i", "-e", "'/bin/sh' '/r/run-1.sh'"};
    QTest::newRow("kitty") << QStringList{"bin/kitty*", "bin/xterm*"} << false << "bin/kitty"
                           << (QStringList{"--title", "T i"} + run);
    QTest::newRow("alacritty") << QStringList{"bin/alacritty*"} << false << "bin/alacritty"
                               << (QStringList{"-T", "T i", "-e"} + run);
    QTest::newRow("foot skipped without Wayland")
        << QStringList{"bin/foot*", "bin/uxterm*"} << false << "bin/uxterm"
        << (QStringList{"-fa", "monospace", "-T", "T i", "-e"} + run);
    QTest::newRow("foot under Wayland") << QStringList{"bin/foot*", "bin/uxterm*"} << true
                                        << "bin/foot" << (QStringList{"-T", "T i"} + run);
    QTest::newRow("a file without the run bit is no terminal")
        << QStringList{"bin/gnome-terminal", "bin/xterm*"} << false << "bin/xterm"
        << (QStringList{"-fa", "monospace", "-T", "T i", "-e"} + run);
}

void TestTerminal::choice() {
    QFETCH(QStringList, files);
    QFETCH(bool, wayland);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    tamso::test::layOut(dir.path(), QStringList{"bin/"} + files);
    qputenv("PATH", dir.filePath("bin").toUtf8());
    qputenv("WAYLAND_DISPLAY", wayland ? "wayland-0" : "");
    const TerminalCall call = terminalFor("T i", "/bin/sh", {"/r/run-1.sh"});
    QCOMPARE(call.program, program.isEmpty() ? QString() : dir.filePath(program));
    QCOMPARE(call.arguments, arguments);
}

void TestTerminal::knownNamesTheOrder() {
    const QStringList known = knownTerminals();
    QCOMPARE(known.mid(0, 3),
             QStringList({"xdg-terminal-exec", "x-terminal-emulator", "gnome-terminal"}));
    QVERIFY(known.contains("xterm"));
    QVERIFY(known.indexOf("foot") < known.indexOf("xterm"));
}

QTEST_GUILESS_MAIN(TestTerminal)
#include "test_terminal.moc"
