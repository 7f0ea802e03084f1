// Which language Tamso speaks for which environment, and the windows in that language.
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/main.h"
#include "ui/translations.h"

#include "ui_main.h"

#include <QMenu>
#include <QMenuBar>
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

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
