// Which language Tamso speaks for which environment, and the windows in that language.
#include "sources/file_error.h"
#include "sources/source_files.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "toolchain/preferences.h"
#include "toolchain/tool_locations.h"
#include "ui/UPreferencesForm_Win.h"
#include "ui/main.h"
#include "ui/path_edit.h"
#include "ui/translations.h"
#include "workspace/config_directory.h"

#include "ui_main.h"

#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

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

// The caption and text of the last box a scenario shows.
std::pair<QString, QString> lastBoxOf(const QString &scenario) {
    test::ScriptedPrompter prompter;
    if (scenario == u"file error") {
        showFileError(prompter, QStringLiteral("/p/A.java: disc full"));
    } else if (scenario == u"no file selected") {
        editSelectedSource(0, QString(), QStringLiteral("gedit"), prompter);
    } else if (scenario == u"confirm delete" || scenario == u"delete failed") {
        prompter.answer(scenario == u"delete failed" ? BoxAnswer::Yes : BoxAnswer::No);
        deleteFileConfirmed(QStringLiteral("/nowhere/A.java"), prompter, [] {});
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
    }
    QList<test::Asked> boxes;
    for (const test::Asked &asked : prompter.asked)
        if (asked.what == u"message")
            boxes.append(asked);
    if (boxes.isEmpty())
        return {};
    return {boxes.last().caption, boxes.last().text};
}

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
    const QString file = QCoreApplication::translate("TMainForm", "&File");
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
        QCOMPARE(QCoreApplication::translate("TMainForm", "&Quit"), QStringLiteral("&Beenden"));
    }
    QCOMPARE(QCoreApplication::translate("TMainForm", "&Quit"), QStringLiteral("&Quit"));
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
    const QList<QAction *> bar = windows.main()->controls()->main_menubar->actions();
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
                            << "Pfad zum Verzeichnis des Java-JDK auswählen.\r\nBeispiel: "
                               "/usr/lib/jvm/java-17-openjdk-amd64"
                            << "Bevorzugten Texteditor auswählen";
    QTest::newRow("C") << "LC_ALL=C.UTF-8"
                       << "Select path to the Java JDK directory.\r\nExample: "
                          "/usr/lib/jvm/java-17-openjdk-amd64"
                       << "Select preferred text editor";
}

void TestTranslations::preferencesChoosersSpeakTheLanguage() {
    QFETCH(QString, environment);
    QFETCH(QString, jdkTitle);
    QFETCH(QString, editorTitle);
    const Translations translations(environmentOf(environment));
    const TPreferencesForm form;
    const auto *jdk = form.findChild<PathEdit *>(QStringLiteral("jdkpath_directoryedit"));
    const auto *editor = form.findChild<PathEdit *>(QStringLiteral("editorpath_filenameedit"));
    QVERIFY(jdk && editor);
    QCOMPARE(jdk->chooserTitle(), jdkTitle);
    QCOMPARE(editor->chooserTitle(), editorTitle);
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
