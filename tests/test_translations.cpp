// Which language Tamso speaks for which environment, and the windows in that language.
#include "build_settings.h"
#include "sources/source_files.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "toolchain/class_runner.h"
#include "toolchain/compilation.h"
#include "toolchain/environment_information.h"
#include "toolchain/preferences.h"
#include "toolchain/run_script.h"
#include "toolchain/tool_locations.h"
#include "ui/compileroutputwindow.h"
#include "ui/file_list_box.h"
#include "ui/mainwindow.h"
#include "ui/path_edit.h"
#include "ui/preferencesdialog.h"
#include "ui/project_tree_view.h"
#include "ui/translations.h"
#include "workspace/config_directory.h"
#include "workspace/file_error.h"
#include "workspace/file_list.h"
#include "workspace/project_root.h"

#include "ui_mainwindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace tamso;

namespace {

// "LANG=de_DE.UTF-8 LANGUAGE=es" as an environment with only those variables.
QProcessEnvironment environmentOf(const QString &assignments) {
    QProcessEnvironment environment;
    for (const QString &assignment : assignments.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = assignment.indexOf(u'=');
        environment.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    return environment;
}

// The letters after single & markers of a menu's items, lower case.
QStringList shortcutLetters(const QList<QAction *> &actions) {
    QStringList letters;
    for (const QAction *action : actions) {
        const QString text = action->text();
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == u'&' && text[i + 1] == u'&')
                ++i;
            else if (text[i] == u'&')
                letters.append(text[i + 1].toLower());
        }
    }
    return letters;
}

// The smallest class file that names its class: no members, no attributes.
QByteArray classFileNaming(const QByteArray &binaryName) {
    QByteArray bytes("\xCA\xFE\xBA\xBE\x00\x00\x00\x34\x00\x03\x01", 11);
    bytes += char(binaryName.size() >> 8);
    bytes += char(binaryName.size() & 0xFF);
    bytes += binaryName;
    bytes += QByteArray("\x07\x00\x01\x00\x21\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 17);
    return bytes;
}

// An environment variable set for one scope, then as it was.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const QByteArray &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

// Runs the class file `name` holding `binaryName` from the folder `directory` below `home`,
// with no terminal and no Java on PATH.
void runClassFile(const QString &home, const QString &directory, const QString &name,
                  const QByteArray &binaryName, Prompter &prompter) {
    const QString path = home + u'/' + directory + u'/' + name;
    test::writeFile(path, binaryName.isEmpty() ? QByteArray("junk") : classFileNaming(binaryName));
    const ScopedVariable path_("PATH", QFile::encodeName(home + QStringLiteral("/nothing")));
    runSelectedClass({1, path, QString(), home + QStringLiteral("/jdk")}, prompter);
}

// The caption and text of the last box or input box a scenario shows, with its temporary folder
// written <dir>.
std::pair<QString, QString> lastBoxOf(const QString &scenario) {
    test::ScriptedPrompter prompter;
    const test::UserFoldersFixture folders;
    const QString home = folders.home();
    if (scenario == u"file error") {
        showFileError(prompter, QStringLiteral("/p/A.java: disc full"));
    } else if (scenario == u"no file selected") {
        editSelectedSource(0, QString(), QStringLiteral("gedit"), prompter);
    } else if (scenario == u"confirm delete" || scenario == u"delete failed") {
        prompter.answer(scenario == u"delete failed" ? BoxAnswer::Yes : BoxAnswer::No);
        deleteFileConfirmed(QStringLiteral("/nowhere/A.java"), Disposal::ToTrash, prompter, [] {});
    } else if (scenario == u"no such file") {
        editFile(QStringLiteral("gedit"), QStringLiteral("/nowhere/A.java"), prompter);
    } else if (scenario == u"no JDK") {
        const QTemporaryDir empty;
        WorkspaceState state;
        locateJdk(state, {empty.path(), empty.path(), {}, {}}, prompter);
    } else if (scenario == u"invalid JDK") {
        // One OK with the empty JDK field, then Cancel.
        prompter.answerPreferences([](PreferenceFields &) { return true; });
        WorkspaceState state;
        showPreferences(state, prompter);
    } else if (scenario == u"configuration directory") {
        return {configDirectoryErrorCaption(),
                configDirectoryErrorText(QStringLiteral("/home/u/.config/Tamso/"))};
    } else if (scenario == u"home refused at start") {
        return {refusalCaption(), restoreRefusalText(RestoreAction::RefuseHomeAndChoose)};
    } else if (scenario == u"Documents refused") {
        return {refusalCaption(), refusalText(RootRefusal::Documents)};
    } else if (scenario == u"unreadable file name") {
        return {inexactNameCaption(), inexactNameText()};
    } else if (scenario == u"not a class file") {
        runClassFile(home, QStringLiteral("p"), QStringLiteral("Junk.class"), {}, prompter);
    } else if (scenario == u"class in the wrong folder") {
        runClassFile(home, QStringLiteral("p"), QStringLiteral("Main.class"), "shop/till/Main",
                     prompter);
    } else if (scenario == u"class under another name") {
        runClassFile(home, QStringLiteral("p"), QStringLiteral("Copy.class"), "Main", prompter);
    } else if (scenario == u"no terminal") {
        runClassFile(home, QStringLiteral("p"), QStringLiteral("Hello.class"), "Hello", prompter);
    } else if (scenario == u"runtime folder not private") {
        QDir().mkpath(home + QStringLiteral("/run/tamso")); // 0755
        const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(home + "/run"));
        runClassFile(home, QStringLiteral("p"), QStringLiteral("Hello.class"), "Hello", prompter);
    } else if (scenario == u"arguments") {
        QString arguments;
        setCommandLineArguments(arguments, home + QStringLiteral("/p/Hello.class"), prompter);
    } else if (scenario == u"no Java") {
        const ScopedVariable path("PATH", QFile::encodeName(home));
        showEnvironmentInformation(home + QStringLiteral("/jdk"), prompter);
    }
    const QString dir = QFileInfo(home).path();
    QList<test::Asked> boxes;
    for (const test::Asked &asked : prompter.asked)
        if (asked.what == u"message" || asked.what == u"input")
            boxes.append(asked);
    if (boxes.isEmpty())
        return {};
    return {QString(boxes.last().caption).replace(dir, QStringLiteral("<dir>")),
            QString(boxes.last().text).replace(dir, QStringLiteral("<dir>"))};
}

// What the main window asked last in a scenario, after a first start whose directory dialog was
// cancelled; the temporary folder written <dir>.
test::Asked lastAskedByMainWindow(const QString &scenario) {
    const test::UserFoldersFixture folders;
    const QString home = folders.home();
    test::WindowsFixture windows(test::fakeToolPlaces(home + QStringLiteral("/tools")));
    windows.prompter.cancel();
    windows.showMain();
    Ui::MainWindow *ui = windows.main()->controls();
    if (scenario == u"compile without a root") {
        ui->actionCompileProject->trigger();
    } else if (scenario == u"a diagnostic's file gone") {
        Diagnostic gone;
        gone.kind = DiagnosticKind::Error;
        gone.file = home + QStringLiteral("/gone/A.java");
        gone.line = 3;
        gone.linkLength = 1;
        windows.output()->setOutputText(QStringLiteral("x"));
        windows.output()->setDiagnostics({gone}, true);
        ui->actionNextDiagnostic->trigger();
    } else if (scenario == u"help not opened") {
        const ScopedVariable path("PATH", QFile::encodeName(home + QStringLiteral("/nothing")));
        const qsizetype before = windows.prompter.asked.size();
        ui->actionOnlineHelp->trigger();
        if (!QTest::qWaitFor([&] { return windows.prompter.asked.size() > before; }, 5000))
            return {};
    }
    test::Asked asked = windows.prompter.asked.value(windows.prompter.asked.size() - 1);
    const QString dir = QFileInfo(home).path();
    asked.caption.replace(dir, QStringLiteral("<dir>"));
    asked.text.replace(dir, QStringLiteral("<dir>"));
    return asked;
}

// A compiler output window that keeps only the last text.
class LastText final : public CompilerOutput {
public:
    QString text;
    void setOutputText(const QString &t) override { text = t; }
    QString outputText() const override { return text; }
    void showOutput() override {}
    void raiseOutput() override {}
};

// Speaks every text of the run script in a form a careless script would trip over.
class AwkwardTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override {
        if (QByteArrayView(context) != "ClassRunner")
            return {};
        if (QByteArrayView(source) == "(program exited with code %1)")
            return QStringLiteral("it's %1% \"$HOME\" \\n `touch pwned` $(touch pwned) %%1 %1");
        if (QByteArrayView(source) == "Press Enter to continue . . . ")
            return QStringLiteral("'; touch pwned; echo '%s\\c");
        return {};
    }
};

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void languageFollowsTheEnvironment_data();
    void languageFollowsTheEnvironment();
    void qtsOwnTextsComeInTheSameLanguage_data();
    void qtsOwnTextsComeInTheSameLanguage();
    void removingTheTextsGivesEnglishAgain();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void boxesSpeakTheLanguage_data();
    void boxesSpeakTheLanguage();
    void preferencesChoosersSpeakTheLanguage_data();
    void preferencesChoosersSpeakTheLanguage();
    void tipsSpeakTheLanguage_data();
    void tipsSpeakTheLanguage();
    void runScriptSpeaksTheLanguage_data();
    void runScriptSpeaksTheLanguage();
    void mainWindowSpeaksTheLanguage_data();
    void mainWindowSpeaksTheLanguage();
    void outputTitleSpeaksTheLanguage_data();
    void outputTitleSpeaksTheLanguage();
    void compileResultsSpeakTheLanguage_data();
    void compileResultsSpeakTheLanguage();
};

void TestTranslations::languageFollowsTheEnvironment_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("language");
    const QString english;
    QTest::newRow("nothing set") << "" << english;
    QTest::newRow("German LANG") << "LANG=de_DE.UTF-8"
                                 << "de";
    QTest::newRow("Spanish LANG") << "LANG=es_ES.UTF-8"
                                  << "es";
    QTest::newRow("another country's Spanish") << "LANG=es_MX.UTF-8"
                                               << "es";
    QTest::newRow("a modifier") << "LANG=de_AT@euro"
                                << "de";
    QTest::newRow("language alone") << "LANG=de"
                                    << "de";
    QTest::newRow("a language without a file") << "LANG=fr_FR.UTF-8" << english;
    QTest::newRow("English") << "LANG=en_GB.UTF-8" << english;
    QTest::newRow("LC_ALL beats LANG") << "LC_ALL=es_ES.UTF-8 LANG=de_DE.UTF-8"
                                       << "es";
    QTest::newRow("LC_MESSAGES beats LANG") << "LC_MESSAGES=es_ES.UTF-8 LANG=de_DE.UTF-8"
                                            << "es";
    QTest::newRow("LC_ALL beats LC_MESSAGES") << "LC_ALL=de_DE.UTF-8 LC_MESSAGES=es_ES.UTF-8"
                                              << "de";
    QTest::newRow("an empty LC_ALL counts as unset") << "LC_ALL= LANG=de_DE.UTF-8"
                                                     << "de";
    QTest::newRow("LC_ALL in C beats a German LANG") << "LC_ALL=C LANG=de_DE.UTF-8" << english;
    QTest::newRow("C.UTF-8 messages in a German LANG")
        << "LC_MESSAGES=C.UTF-8 LANG=de_DE.UTF-8" << english;
    QTest::newRow("LANGUAGE comes before the locale") << "LANG=de_DE.UTF-8 LANGUAGE=es"
                                                      << "es";
    QTest::newRow("LANGUAGE skips what has no file") << "LANG=fr_FR.UTF-8 LANGUAGE=fr:it:es:de"
                                                     << "es";
    QTest::newRow("LANGUAGE's empty entries") << "LANG=fr_FR.UTF-8 LANGUAGE=::de_CH:"
                                              << "de";
    QTest::newRow("the locale after LANGUAGE's languages") << "LANG=es_ES.UTF-8 LANGUAGE=fr:it"
                                                           << "es";
    QTest::newRow("English first in LANGUAGE") << "LANG=de_DE.UTF-8 LANGUAGE=en_US:de" << english;
    QTest::newRow("C ignores LANGUAGE") << "LANG=C LANGUAGE=de" << english;
    QTest::newRow("C.UTF-8 ignores LANGUAGE") << "LC_ALL=C.UTF-8 LANGUAGE=es:de" << english;
    QTest::newRow("POSIX ignores LANGUAGE") << "LC_ALL=POSIX LANGUAGE=de" << english;
    QTest::newRow("no locale ignores LANGUAGE") << "LANGUAGE=de" << english;
}

void TestTranslations::languageFollowsTheEnvironment() {
    QFETCH(QString, environment);
    QFETCH(QString, language);
    const Translations translations(environmentOf(environment));
    QCOMPARE(translations.language(), language);
    const QString file = QCoreApplication::translate("MainWindow", "&File");
    QCOMPARE(file == QStringLiteral("&File"), language.isEmpty());
}

void TestTranslations::qtsOwnTextsComeInTheSameLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("German") << "LANG=de_DE.UTF-8"
                            << "Abbrechen";
    QTest::newRow("Spanish") << "LANG=es_ES.UTF-8"
                             << "Cancelar";
    QTest::newRow("C") << "LANG=C.UTF-8 LANGUAGE=de"
                       << "Cancel";
    // Qt has French buttons, Tamso no French texts: everything stays English.
    QTest::newRow("no half translation") << "LANG=fr_FR.UTF-8"
                                         << "Cancel";
}

void TestTranslations::qtsOwnTextsComeInTheSameLanguage() {
    QFETCH(QString, environment);
    QFETCH(QString, cancel);
    const Translations translations(environmentOf(environment));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestTranslations::removingTheTextsGivesEnglishAgain() {
    {
        const Translations translations(environmentOf(QStringLiteral("LANG=de_DE.UTF-8")));
        QCOMPARE(QCoreApplication::translate("MainWindow", "&Quit"), QStringLiteral("&Beenden"));
    }
    QCOMPARE(QCoreApplication::translate("MainWindow", "&Quit"), QStringLiteral("&Quit"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestTranslations::windowsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("menus");
    QTest::addColumn<int>("sharedLetters");
    // The English Build menu has C twice: Compile, command line arguments.
    QTest::newRow("C") << "LC_ALL=C.UTF-8"
                       << "&File|&Edit|&Build|&Help" << 1;
    QTest::newRow("German") << "LANG=de_DE.UTF-8"
                            << "&Datei|&Bearbeiten|&Erstellen|&Hilfe" << 0;
    QTest::newRow("Spanish") << "LANG=es_ES.UTF-8"
                             << "&Archivo|&Edición|&Compilar|A&yuda" << 0;
}

// A letter shared in one menu takes two key presses to reach its second item.
void TestTranslations::windowsSpeakTheLanguage() {
    QFETCH(QString, environment);
    QFETCH(QString, menus);
    QFETCH(int, sharedLetters);
    const Translations translations(environmentOf(environment));
    test::UserFoldersFixture folders;
    test::WindowsFixture windows(test::fakeToolPlaces(folders.home() + QStringLiteral("/tools")));
    const QList<QAction *> bar = windows.main()->controls()->menuBar->actions();
    QStringList titles;
    for (const QAction *menu : bar)
        titles.append(menu->text());
    QCOMPARE(titles.join(u'|'), menus);
    QList<QList<QAction *>> groups = {bar};
    for (const QAction *menu : bar)
        groups.append(menu->menu()->actions());
    qsizetype shared = 0;
    for (const QList<QAction *> &group : groups) {
        const QStringList letters = shortcutLetters(group);
        shared += letters.size() - QSet<QString>(letters.begin(), letters.end()).size();
    }
    QCOMPARE(shared, qsizetype(sharedLetters));
}

void TestTranslations::boxesSpeakTheLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const QString de = QStringLiteral("LANG=de_DE.UTF-8");
    const QString es = QStringLiteral("LANG=es_ES.UTF-8");
    const QString c = QStringLiteral("LC_ALL=C.UTF-8 LANGUAGE=de");
    QTest::newRow("German file error")
        << de << "file error"
        << "Dateifehler"
        << "/p/A.java: disc full\r\nMögliche Gründe sind unter anderem:\r\n * Sie dürfen in "
           "diesem Verzeichnis nicht schreiben.\r\n * Der Datenträger ist voll.\r\n * Ein "
           "Hardware- oder Netzwerkfehler.";
    QTest::newRow("Spanish file error")
        << es << "file error"
        << "Error de archivo"
        << "/p/A.java: disc full\r\nAlgunas causas posibles:\r\n * No tiene permiso para "
           "escribir en este directorio.\r\n * El disco está lleno.\r\n * Un fallo del "
           "hardware o de la red.";
    QTest::newRow("English file error")
        << c << "file error"
        << "File Error"
        << "/p/A.java: disc full\r\nPossible reasons include:\r\n * You do not have "
           "permission to write in this directory.\r\n * The disc is full.\r\n * Hardware or "
           "network failure.";
    QTest::newRow("German no file selected")
        << de << "no file selected"
        << "Keine Datei ausgewählt"
        << "Wählen Sie zuerst eine Datei in der Liste „Quelldateien“ aus.";
    QTest::newRow("Spanish no file selected")
        << es << "no file selected"
        << "No hay ningún archivo seleccionado"
        << "Primero debe seleccionar un archivo de la lista «Archivos fuente».";
    // German puts the path first.
    QTest::newRow("German confirm delete") << de << "confirm delete"
                                           << "Löschen bestätigen"
                                           << "/nowhere/A.java wirklich löschen?";
    QTest::newRow("English confirm delete") << c << "confirm delete"
                                            << "Confirm delete"
                                            << "Really delete /nowhere/A.java ?";
    QTest::newRow("German delete failed")
        << de << "delete failed"
        << "Dateifehler"
        << "Aus irgendeinem Grund konnte ich diese Datei nicht löschen:\r\n/nowhere/A.java .";
    QTest::newRow("Spanish no such file") << es << "no such file"
                                          << "El archivo no existe"
                                          << "El archivo\r\n/nowhere/A.java\r\n no existe.";
    QTest::newRow("German JDK warning")
        << de << "no JDK"
        << "Tamso: Ungültiges oder fehlendes JDK"
        << "Der Pfad zum Java Development Kit (JDK) ist nicht festgelegt oder "
           "ungültig.\r\n\r\nUm Tamso zu verwenden, brauchen Sie ein JDK. Installieren Sie "
           "ein JDK und starten Sie Tamso neu.\r\n\r\nWenn Sie bereits ein JDK installiert "
           "haben und diese Meldung trotzdem sehen, legen Sie den Pfad zum JDK im nächsten "
           "Fenster fest.";
    QTest::newRow("English JDK warning")
        << c << "no JDK"
        << "Tamso: Invalid or unspecified JDK"
        << "The path to the Java Development Kit (JDK) is either not set or is not "
           "valid.\r\n\r\nYou must install a JDK to use Tamso. Install a JDK and restart "
           "Tamso.\r\n\r\nIf you have installed a JDK but still see this message, then set "
           "the path to the JDK in the next window.";
    QTest::newRow("Spanish invalid JDK")
        << es << "invalid JDK"
        << "Ruta del JDK no válida"
        << "La ruta del JDK seleccionada no es válida.\r\n\r\nSeleccione una ruta válida.";
    QTest::newRow("German configuration directory")
        << de << "configuration directory"
        << "Tamso: Fehler beim Konfigurationsverzeichnis"
        << "Ich konnte kein Verzeichnis zum Speichern der Tamso-Einstellungen anlegen. Das ist "
           "nicht normal, und Sie sollten versuchen, das Problem zu beheben.\r\n\r\nDas "
           "Verzeichnis, das ich nicht anlegen konnte, ist:\r\n/home/u/.config/Tamso/";
    QTest::newRow("German home refused at start")
        << de << "home refused at start"
        << "Verzeichnis nicht erlaubt"
        << "Sie können Ihr persönliches Verzeichnis nicht als Tamso-Projektverzeichnis "
           "verwenden.\r\nWählen Sie im folgenden Dialog ein gültiges Projektverzeichnis.";
    QTest::newRow("English home refused at start")
        << c << "home refused at start"
        << "Directory not allowed"
        << "You cannot use your home directory as a Tamso project root.\r\nIn the following "
           "dialog, select a valid Project Directory.";
    QTest::newRow("Spanish Documents refused")
        << es << "Documents refused"
        << "Directorio no permitido"
        << "No puede usar su directorio Documentos como raíz de un proyecto de Tamso.";
    QTest::newRow("Spanish unreadable file name")
        << es << "unreadable file name"
        << "Nombre de archivo ilegible"
        << "El nombre de este archivo no es UTF-8 válido, así que Tamso no puede saber a qué "
           "archivo se refiere.\r\nCámbiele el nombre en el gestor de archivos para poder usarlo.";
    QTest::newRow("German not a class file")
        << de << "not a class file"
        << "Keine Klassendatei"
        << "Junk.class ist keine Java-Klassendatei oder ist beschädigt.\r\n\r\nKompilieren Sie "
           "die zugehörige Quelldatei erneut.";
    // Four values, each in its own place.
    QTest::newRow("German class in the wrong folder")
        << de << "class in the wrong folder"
        << "Paket passt nicht zum Ordner"
        << "Die Klasse shop.till.Main gehört zum Paket shop.till, deshalb muss ihre Klassendatei "
           "im Ordner shop/till unterhalb des Klassenpfads liegen; sie liegt aber in "
           "<dir>/home/p.\r\n\r\nVerschieben Sie die Quelldatei in diesen Ordner oder ändern Sie "
           "ihre package-Zeile, und kompilieren Sie erneut.";
    QTest::newRow("English class in the wrong folder")
        << c << "class in the wrong folder"
        << "Package does not match folder"
        << "The class shop.till.Main is in the package shop.till, so its class file must be in "
           "the folder shop/till below the class path; it is in <dir>/home/p.\r\n\r\nMove its "
           "source file into that folder, or change its package line, and compile again.";
    QTest::newRow("Spanish class under another name")
        << es << "class under another name"
        << "El nombre de la clase no coincide con el archivo"
        << "El archivo de clase Copy.class contiene la clase Main, que el entorno de ejecución "
           "de Java busca en Main.class.\r\n\r\nVuelva a compilar su archivo fuente.";
    const QString terminals = QStringLiteral(
        "xdg-terminal-exec, x-terminal-emulator, gnome-terminal, konsole, xfce4-terminal, "
        "mate-terminal, tilix, terminator, qterminal, lxterminal, kitty, alacritty, foot, xterm, "
        "uxterm");
    QTest::newRow("German no terminal")
        << de << "no terminal"
        << "Kein Terminalprogramm gefunden"
        << "Tamso führt eine Klasse in einem eigenen Terminalfenster aus, aber keines der "
           "Terminalprogramme, die es kennt, ist installiert:\r\n" +
               terminals +
               ".\r\n\r\nInstallieren Sie eines davon (xterm genügt) und führen Sie die Klasse "
               "erneut aus.";
    QTest::newRow("English no terminal")
        << c << "no terminal"
        << "No terminal emulator found"
        << "Tamso runs a class in a terminal window of its own, but none of the terminals it "
           "knows is installed:\r\n" +
               terminals + ".\r\n\r\nInstall one of them (xterm will do) and run the class again.";
    QTest::newRow("German runtime folder not private")
        << de << "runtime folder not private"
        << "Dateifehler"
        << "<dir>/home/run/tamso: kein privater Ordner dieses Benutzers (Modus 0700)\r\nMögliche "
           "Gründe sind unter anderem:\r\n * Sie dürfen in diesem Verzeichnis nicht "
           "schreiben.\r\n * Der Datenträger ist voll.\r\n * Ein Hardware- oder Netzwerkfehler.";
    QTest::newRow("Spanish arguments") << es << "arguments"
                                       << "Establecer argumentos de línea de comandos: Hello.class"
                                       << "Argumentos de línea de comandos:";
    QTest::newRow("German no Java")
        << de << "no Java"
        << "Umgebungsinformationen"
        << "Laufzeitumgebung: \r\nFehler: nicht gefunden\r\nCompiler:\r\nFehler: nicht gefunden";
}

void TestTranslations::boxesSpeakTheLanguage() {
    QFETCH(QString, environment);
    QFETCH(QString, scenario);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    const Translations translations(environmentOf(environment));
    const auto [shownCaption, shownText] = lastBoxOf(scenario);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownText, text);
}

void TestTranslations::preferencesChoosersSpeakTheLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("jdkTitle");
    QTest::addColumn<QString>("editorTitle");
    QTest::newRow("German") << "LANG=de_DE.UTF-8"
                            << "Pfad zum Verzeichnis des Java-JDK auswählen. Beispiel: "
                               "/usr/lib/jvm/java-17-openjdk-amd64"
                            << "Bevorzugten Texteditor auswählen";
    QTest::newRow("Spanish") << "LANG=es_ES.UTF-8"
                             << "Seleccione la ruta del directorio del JDK de Java. Ejemplo: "
                                "/usr/lib/jvm/java-17-openjdk-amd64"
                             << "Seleccionar el editor de texto preferido";
    QTest::newRow("C") << "LC_ALL=C.UTF-8"
                       << "Select path to the Java JDK directory. Example: "
                          "/usr/lib/jvm/java-17-openjdk-amd64"
                       << "Select preferred text editor";
}

void TestTranslations::preferencesChoosersSpeakTheLanguage() {
    QFETCH(QString, environment);
    QFETCH(QString, jdkTitle);
    QFETCH(QString, editorTitle);
    const Translations translations(environmentOf(environment));
    const PreferencesDialog form;
    const auto *jdk = form.findChild<PathEdit *>(QStringLiteral("jdkPathEdit"));
    const auto *editor = form.findChild<PathEdit *>(QStringLiteral("editorPathEdit"));
    QVERIFY(jdk && editor);
    QCOMPARE(jdk->chooserTitle(), jdkTitle);
    QCOMPARE(editor->chooserTitle(), editorTitle);
}

void TestTranslations::tipsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("rowTip");
    QTest::addColumn<QString>("nodeTip");
    QTest::newRow("German") << "LANG=de_DE.UTF-8"
                            << "Dieser Name ist kein gültiges UTF-8; Tamso zeigt seine fremden "
                               "Bytes als \\xHH und kann mit dieser Datei nichts tun."
                            << "Dieser Name ist kein gültiges UTF-8, deshalb kann Tamso dieses "
                               "Verzeichnis nicht öffnen.\r\nBenennen Sie es im Dateimanager um, "
                               "um es zu verwenden.";
    QTest::newRow("C") << "LC_ALL=C.UTF-8 LANGUAGE=es"
                       << "This name is not valid UTF-8; Tamso shows its odd bytes as \\xHH and "
                          "cannot act on this file."
                       << "This name is not valid UTF-8, so Tamso cannot open this "
                          "directory.\r\nRename it in the file manager to use it.";
}

void TestTranslations::tipsSpeakTheLanguage() {
    QFETCH(QString, environment);
    QFETCH(QString, rowTip);
    QFETCH(QString, nodeTip);
    const Translations translations(environmentOf(environment));
    QCOMPARE(FileListBox::inexactRowTip(), rowTip);
    QCOMPARE(inexactNodeTip(), nodeTip);
}

void TestTranslations::runScriptSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("environment"); // "awkward": a translation full of shell syntax
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("ending");
    QTest::newRow("German") << "LANG=de_DE.UTF-8" << 3
                            << "(Programm beendet mit Code 3)\n\n"
                               "Drücken Sie die Eingabetaste, um fortzufahren . . . \n";
    QTest::newRow("Spanish") << "LANG=es_ES.UTF-8" << 0
                             << "(el programa terminó con el código 0)\n\n"
                                "Pulse Intro para continuar . . . \n";
    QTest::newRow("C") << "LC_ALL=C.UTF-8 LANGUAGE=de" << 42
                       << "(program exited with code 42)\n\nPress Enter to continue . . . \n";
    // Quotes, $, backquotes, % and backslashes reach the terminal as they are; the status goes
    // wherever the text has %1, the first of %%1 included.
    QTest::newRow("awkward") << "awkward" << 7
                             << "it's 7% \"$HOME\" \\n `touch pwned` $(touch pwned) %7 7\n\n"
                                "'; touch pwned; echo '%s\\c\n";
}

// The script's last lines as /bin/sh prints them, after a program ending with `code`.
void TestTranslations::runScriptSpeaksTheLanguage() {
    QFETCH(QString, environment);
    QFETCH(int, code);
    QFETCH(QString, ending);
    const bool awkward = environment == u"awkward";
    const Translations translations(environmentOf(awkward ? QString() : environment));
    AwkwardTranslator awkwardTexts;
    if (awkward)
        QCoreApplication::installTranslator(&awkwardTexts);
    const QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("java"));
    test::writeFile(runtime, "#!/bin/sh\nexit " + QByteArray::number(code) + "\n");
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::ExeOwner);
    const QString script = dir.filePath(QStringLiteral("run.sh"));
    test::writeFile(script, buildRunScript({"T", dir.path(), runtime, "Main", {}, false}).toUtf8());
    QCoreApplication::removeTranslator(&awkwardTexts);
    QProcess shell;
    shell.setWorkingDirectory(dir.path());
    shell.start(QStringLiteral("/bin/sh"), {script});
    shell.closeWriteChannel();
    QVERIFY(shell.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), "\033]0;T\007\n" + ending);
    QCOMPARE(shell.exitCode(), 0);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

void TestTranslations::mainWindowSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const QString de = QStringLiteral("LANG=de_DE.UTF-8");
    const QString es = QStringLiteral("LANG=es_ES.UTF-8");
    const QString c = QStringLiteral("LC_ALL=C.UTF-8 LANGUAGE=de");
    QTest::newRow("German folder dialog") << de << "first start"
                                          << "directory"
                                          << "Verzeichnis auswählen"
                                          << "<dir>/home/";
    QTest::newRow("Spanish folder dialog") << es << "first start"
                                           << "directory"
                                           << "Seleccionar directorio"
                                           << "<dir>/home/";
    QTest::newRow("English folder dialog") << c << "first start"
                                           << "directory"
                                           << "Select Directory"
                                           << "<dir>/home/";
    QTest::newRow("German compile without a root")
        << de << "compile without a root"
        << "message"
        << "Kein Projektverzeichnis"
        << "Es gibt kein Projektverzeichnis zum Kompilieren.\r\n\r\nWählen Sie zuerst eines "
           "unter Datei > Projektverzeichnis festlegen.";
    QTest::newRow("Spanish compile without a root")
        << es << "compile without a root"
        << "message"
        << "No hay raíz del proyecto"
        << "No hay ninguna raíz del proyecto que compilar.\r\n\r\nElija primero una con "
           "Archivo > Establecer la raíz del proyecto.";
    QTest::newRow("English compile without a root")
        << c << "compile without a root"
        << "message"
        << "No project root"
        << "There is no project root to compile.\r\n\r\nChoose one with File > Set project "
           "root first.";
    QTest::newRow("German diagnostic's file gone") << de << "a diagnostic's file gone"
                                                   << "message"
                                                   << "Datei nicht gefunden"
                                                   << "Die Datei\r\n<dir>/home/gone/A.java\r\n "
                                                      "existiert nicht.";
    QTest::newRow("Spanish diagnostic's file gone") << es << "a diagnostic's file gone"
                                                    << "message"
                                                    << "El archivo no existe"
                                                    << "El archivo\r\n<dir>/home/gone/A.java\r\n "
                                                       "no existe.";
    // Two modules' texts in one: the window's and the desktop's reason.
    QTest::newRow("German help not opened") << de << "help not opened"
                                            << "message"
                                            << "Hilfe nicht verfügbar"
                                            << "Tamso konnte die Hilfe unter " + onlineHelpUrl() +
                                                   " nicht öffnen: xdg-open ist nicht installiert";
    QTest::newRow("Spanish help not opened")
        << es << "help not opened"
        << "message"
        << "Ayuda no disponible"
        << "Tamso no pudo abrir la ayuda en " + onlineHelpUrl() + ": xdg-open no está instalado";
    QTest::newRow("English help not opened")
        << c << "help not opened"
        << "message"
        << "Help not available"
        << "Tamso could not open the help at " + onlineHelpUrl() + ": xdg-open is not installed";
}

void TestTranslations::mainWindowSpeaksTheLanguage() {
    QFETCH(QString, environment);
    QFETCH(QString, scenario);
    QFETCH(QString, what);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    const Translations translations(environmentOf(environment));
    QCoreApplication::setApplicationName(QStringLiteral("Tamso"));
    const test::Asked asked = lastAskedByMainWindow(scenario);
    QCOMPARE(asked.what, what);
    QCOMPARE(asked.caption, caption);
    QCOMPARE(asked.text, text);
}

void TestTranslations::outputTitleSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QList<int>>("kinds"); // DiagnosticKind per diagnostic
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("title");
    using K = DiagnosticKind;
    const QString de = QStringLiteral("LANG=de_DE.UTF-8");
    const QString es = QStringLiteral("LANG=es_ES.UTF-8");
    const QList<int> threeAndOne = {int(K::Error), int(K::Warning), int(K::Error), int(K::Error)};
    const QList<int> oneAndTwo = {int(K::Warning), int(K::Error), int(K::Warning)};
    QTest::newRow("German none") << de << QList<int>{} << false << "Compilerausgabe";
    QTest::newRow("German three errors, one warning")
        << de << threeAndOne << true << "Compilerausgabe: 3 Fehler, 1 Warnung";
    QTest::newRow("German one error, two warnings")
        << de << oneAndTwo << true << "Compilerausgabe: 1 Fehler, 2 Warnungen";
    QTest::newRow("German other messages") << de << QList<int>{int(K::Other), int(K::Other)}
                                           << false << "Compilerausgabe: 2 sonstige Meldungen";
    QTest::newRow("German failed")
        << de << QList<int>{} << true << "Compilerausgabe: fehlgeschlagen";
    QTest::newRow("Spanish three errors, one warning")
        << es << threeAndOne << true << "Salida del compilador: 3 errores, 1 advertencia";
    QTest::newRow("Spanish one error, two warnings")
        << es << oneAndTwo << true << "Salida del compilador: 1 error, 2 advertencias";
    QTest::newRow("Spanish failed")
        << es << QList<int>{int(K::Warning)} << true << "Salida del compilador: ha fallado";
    QTest::newRow("English one error, two warnings")
        << "LC_ALL=C.UTF-8 LANGUAGE=es" << oneAndTwo << true
        << "Compiler output: 1 error, 2 warnings";
}

void TestTranslations::outputTitleSpeaksTheLanguage() {
    QFETCH(QString, environment);
    QFETCH(QList<int>, kinds);
    QFETCH(bool, failed);
    QFETCH(QString, title);
    const Translations translations(environmentOf(environment));
    CompilerOutputWindow window;
    QList<Diagnostic> diagnostics;
    for (int i = 0; i < kinds.size(); ++i) {
        Diagnostic d;
        d.kind = DiagnosticKind(kinds[i]);
        d.textLine = i;
        d.linkLength = 10;
        diagnostics.append(d);
    }
    window.setOutputText(QStringLiteral("./A.java:1: x: y\r\n").repeated(kinds.size()));
    window.setDiagnostics(diagnostics, failed);
    QCOMPARE(window.windowTitle(), title);
}

void TestTranslations::compileResultsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QByteArray>("compiler"); // the fake javac's script; empty for none
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QString>("text"); // <jdk> for the fake JDK
    const QString de = QStringLiteral("LANG=de_DE.UTF-8");
    const QString es = QStringLiteral("LANG=es_ES.UTF-8");
    const QByteArray hangs = "#!/bin/sh\nexec sleep 600\n";
    QTest::newRow("German stopped") << de << hangs << true << "Kompilieren abgebrochen.";
    QTest::newRow("Spanish stopped") << es << hangs << true << "Compilación detenida.";
    QTest::newRow("English stopped")
        << "LC_ALL=C.UTF-8 LANGUAGE=de" << hangs << true << "Compilation stopped.";
    QTest::newRow("German done") << de << QByteArray("#!/bin/sh\nexit 0\n") << false
                                 << "Kompilieren von *.java abgeschlossen\r\nKeine Fehler oder "
                                    "Warnungen.";
    QTest::newRow("Spanish exit status") << es << QByteArray("#!/bin/sh\nexit 3\n") << false
                                         << "El compilador de Java terminó con el código de "
                                            "salida 3 y no mostró nada.";
    QTest::newRow("German no compiler")
        << de << QByteArray() << false
        << "Der Java-Compiler konnte nicht gestartet werden: <jdk>/bin/javac: Die Datei oder das "
           "Verzeichnis konnte nicht gefunden werden. Wählen Sie ein JDK unter Bearbeiten > "
           "Einstellungen.";
}

void TestTranslations::compileResultsSpeakTheLanguage() {
    QFETCH(QString, environment);
    QFETCH(QByteArray, compiler);
    QFETCH(bool, stop);
    QFETCH(QString, text);
    const Translations translations(environmentOf(environment));
    const QTemporaryDir dir;
    const QString jdk = dir.filePath(QStringLiteral("jdk"));
    if (!compiler.isEmpty()) {
        test::writeFile(jdk + QStringLiteral("/bin/javac"), compiler);
        QFile::setPermissions(jdk + QStringLiteral("/bin/javac"),
                              QFile::ReadOwner | QFile::ExeOwner);
    }
    const QString before = QDir::currentPath();
    LastText output;
    Compilation compilation(output, [] {});
    QSignalSpy finished(&compilation, &Compilation::finished);
    compilation.start(dir.path(), wholeProjectTarget(), jdk);
    if (stop)
        compilation.stop();
    QVERIFY(finished.count() == 1 || finished.wait(10000));
    QDir::setCurrent(before);
    QCOMPARE(output.text, QString(text).replace(QStringLiteral("<jdk>"), jdk));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
