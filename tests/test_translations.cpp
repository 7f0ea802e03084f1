// Which language Tamso speaks for which environment, and the windows in that language.
#include "build_settings.h"
#include "compile/compile_commands.h"
#include "compile/compile_server.h"
#include "jdk/environment_information.h"
#include "jdk/preferences.h"
#include "jdk/tool_locations.h"
#include "process/run_script.h"
#include "run/class_runner.h"
#include "sources/source_files.h"
#include "support/fake_program.h"
#include "support/last_text_output.h"
#include "support/scoped_variable.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "test/test_commands.h"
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
using test::ScopedVariable;

namespace {

// "LANG=de_DE.UTF-8 LANGUAGE=es" as an environment with only those variables.
QProcessEnvironment environmentOf(const QString &assignments) {
    // It starts empty instead of copying the test process's own variables, so a variable missing
    // from the text is truly unset for Translations, whatever locale the tests are run under.
    QProcessEnvironment environment;
    // Skipping empty parts makes an empty string give an empty environment. A space ends an
    // assignment, so values must not contain one.
    for (const QString &assignment : assignments.split(u' ', Qt::SkipEmptyParts)) {
        // The first = divides name and value. "LC_ALL=" gives LC_ALL an empty value, which is not
        // the same as leaving it out; one row depends on that difference.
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
        // Stopping one short of the end keeps text[i + 1] inside the string; a lone & as the last
        // character therefore yields no letter.
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            // A doubled && is Qt's way to show a real ampersand. Stepping over its second half
            // keeps it from being read as a marker: "A && B" yields nothing, "&&&C" yields c.
            if (text[i] == u'&' && text[i + 1] == u'&')
                ++i;
            else if (text[i] == u'&')
                letters.append(text[i + 1].toLower());
        }
    }
    // Duplicates stay in the list, because the caller finds clashes by comparing its size with
    // that of a set.
    return letters;
}

// The smallest class file that names its class: no members, no attributes.
QByteArray classFileNaming(const QByteArray &binaryName) {
    // The length is given because the bytes contain zeros; without it the constructor would stop
    // at the first one. It must be changed together with the literal, as must the length given for
    // the closing bytes.
    QByteArray bytes("\xCA\xFE\xBA\xBE\x00\x00\x00\x34\x00\x03\x01", 11);
    // The name's length goes in as two bytes, the high one first: "shop/till/Main" has 14
    // characters and gives 0 and 14. The packages are separated by slashes here, while the
    // messages show them with dots.
    bytes += char(binaryName.size() >> 8);
    bytes += char(binaryName.size() & 0xFF);
    bytes += binaryName;
    bytes += QByteArray("\x07\x00\x01\x00\x21\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 17);
    return bytes;
}

// Runs the class file `name` holding `binaryName` from the folder `directory` below `home`,
// with no terminal and no Java on PATH.
void runClassFile(const QString &home, const QString &directory, const QString &name,
                  const QByteArray &binaryName, Prompter &prompter) {
    const QString path = home + u'/' + directory + u'/' + name;
    // An empty binary name asks for a file that is no class file at all, so the one helper serves
    // both the damaged and the well-formed cases.
    test::writeFile(path, binaryName.isEmpty() ? QByteArray("junk") : classFileNaming(binaryName));
    // This folder is not created here, so no program can be found through PATH. The object has to
    // stay a named local: it must still be alive while runSelectedClass below does its searching.
    const ScopedVariable path_("PATH", QFile::encodeName(home + QStringLiteral("/nothing")));
    runSelectedClass({1, path, QString(), home + QStringLiteral("/jdk"), {home, {}}}, prompter);
}

// A box's caption and text.
struct Box {
    // Scenarios fill this by position, as Box{caption, text}. Both fields are strings, so swapping
    // them would compile and only show up as failing comparisons.
    QString caption;
    QString text;
};

// What a scenario shows: it acts on a scripted prompter in a fresh home, or names a box itself.
using BoxScenario = std::function<Box(test::ScriptedPrompter &, const QString &home)>;

// The last message or input box the prompter was asked for.
Box lastBox(const test::ScriptedPrompter &prompter) {
    // The search goes from the newest entry back and passes over other kinds, such as "directory",
    // so a dialog asked for after the box does not hide it.
    for (auto it = prompter.asked.crbegin(); it != prompter.asked.crend(); ++it)
        if (it->what == u"message" || it->what == u"input")
            return {it->caption, it->text};
    // With no box shown the result is empty. The rows all expect a caption, so a scenario that
    // silently shows nothing fails instead of passing.
    return {};
}

// A scenario whose box is the last one `act` has the prompter show.
BoxScenario shown(std::function<void(test::ScriptedPrompter &, const QString &home)> act) {
    // The action is captured by copy, because the scenario is stored in a test row and runs long
    // after this function has returned.
    return [act](test::ScriptedPrompter &prompter, const QString &home) {
        act(prompter, home);
        // Read only after the action is over, so that when it leads to several boxes the final one
        // counts.
        return lastBox(prompter);
    };
}

// Runs the class file `name` holding `binaryName` below home/p (junk without a name).
BoxScenario runningClassFile(const QString &name, const QByteArray &binaryName) {
    // Name and bytes are captured by copy; references to these parameters would dangle by the time
    // the row runs.
    return shown([=](Prompter &prompter, const QString &home) {
        // The folder p is fixed here, which is why the expected texts speak of <dir>/home/p.
        runClassFile(home, QStringLiteral("p"), name, binaryName, prompter);
    });
}

// What the user does in the main window after a first start whose directory dialog was
// cancelled; none for the first start alone.
using WindowScenario = std::function<void(test::WindowsFixture &, const QString &home)>;

// What the main window asked last in a scenario; the temporary folder written <dir>.
test::Asked lastAskedByMainWindow(const WindowScenario &act) {
    // Declared before the windows, so the folders exist first and are removed last, after the
    // windows that work in them are gone.
    const test::UserFoldersFixture folders;
    const QString home = folders.home();
    test::WindowsFixture windows(test::fakeToolPlaces(home + QStringLiteral("/tools")));
    // The answer must be waiting before showMain(), because the first start asks for its directory
    // during that call.
    windows.prompter.cancel();
    windows.showMain();
    // Taken after the start, so that the start's own questions are not mistaken for something the
    // scenario caused.
    const qsizetype before = windows.prompter.asked.size();
    if (act)
        act(windows, home);
    // A box may appear only once events have been processed, so this waits up to five seconds for
    // the list to grow. On a timeout the empty result makes the caller's comparisons fail.
    if (act && !QTest::qWaitFor([&] { return windows.prompter.asked.size() > before; }, 5000))
        return {};
    // If nothing was asked the index is -1, for which value() returns a default Asked instead of
    // reading outside the list.
    test::Asked asked = windows.prompter.asked.value(windows.prompter.asked.size() - 1);
    // The parent of home differs from run to run. Replacing it, and not home itself, turns the
    // home folder into <dir>/home in the expected texts.
    const QString dir = QFileInfo(home).path();
    asked.caption.replace(dir, QStringLiteral("<dir>"));
    asked.text.replace(dir, QStringLiteral("<dir>"));
    return asked;
}

// Speaks every text of the run script in a form a careless script would trip over.
class AwkwardTranslator final : public QTranslator {
public:
    // A QTranslator without a loaded file counts as empty, and installTranslator() reports failure
    // for an empty one. This one has its texts in code, so it must say that it is not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override {
        // A null string means "no translation here", so Qt goes on to the next translator and in
        // the end to the source text. The view compares the characters, where comparing the two
        // pointers would not do.
        if (QByteArrayView(context) != "ClassRunner")
            return {};
        // The source must match to the letter. With code 7 the three places become: %1% gives 7%,
        // %%1 gives %7 and %1 gives 7. Everything else in the text has to come out unchanged.
        if (QByteArrayView(source) == "(program exited with code %1)")
            return QStringLiteral("it's %1% \"$HOME\" \\n `touch pwned` $(touch pwned) %%1 %1");
        // The leading quote would end a single-quoted shell string, and %s and \c mean something
        // to printf when they stand in its format. The text is right only if it is printed purely
        // as data.
        if (QByteArrayView(source) == "Press Enter to continue . . . ")
            return QStringLiteral("'; touch pwned; echo '%s\\c");
        return {};
    }
};

} // namespace

// Lets addColumn and QFETCH carry the scenarios as values of a row. The macro has to stand at
// global scope, outside the unnamed namespace, and before the first use of the type in a column.
Q_DECLARE_METATYPE(BoxScenario)
Q_DECLARE_METATYPE(WindowScenario)

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills a table, and the slot without
    // the ending runs once per row. A renamed slot must keep its partner's name in step.
    void languageFollowsTheEnvironment_data();
    void languageFollowsTheEnvironment();
    void qtsOwnTextsComeInTheSameLanguage_data();
    void qtsOwnTextsComeInTheSameLanguage();
    // Without a _data partner this runs a single time, with no row.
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
    void firstStartQuestionSpeaksTheLanguage_data();
    void firstStartQuestionSpeaksTheLanguage();
    void outputTitleSpeaksTheLanguage_data();
    void outputTitleSpeaksTheLanguage();
    void compileResultsSpeakTheLanguage_data();
    void compileResultsSpeakTheLanguage();
};

// The rows fix the order of precedence: LC_ALL, then LC_MESSAGES, then LANG choose the locale, and
// LANGUAGE may override it unless the locale is C, POSIX or unset. Several rows name two languages
// so that the wrong choice gives a different result.
void TestTranslations::languageFollowsTheEnvironment_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("language");
    // An empty language stands for English, which is the source text itself and needs no
    // translation; it is not reported as "en".
    const QString english;
    QTest::newRow("nothing set") << "" << english;
    QTest::newRow("German LANG") << "LANG=de_DE.UTF-8"
                                 << "de";
    QTest::newRow("Spanish LANG") << "LANG=es_ES.UTF-8"
                                  << "es";
    // Only the part before the country matters, so es_MX gets the same texts as es_ES.
    QTest::newRow("another country's Spanish") << "LANG=es_MX.UTF-8"
                                               << "es";
    // Here the country is followed by @euro instead of an encoding; both are dropped to leave de.
    QTest::newRow("a modifier") << "LANG=de_AT@euro"
                                << "de";
    QTest::newRow("language alone") << "LANG=de"
                                    << "de";
    // French is a proper locale, but there are no French texts, so the result is English.
    QTest::newRow("a language without a file") << "LANG=fr_FR.UTF-8" << english;
    QTest::newRow("English") << "LANG=en_GB.UTF-8" << english;
    QTest::newRow("LC_ALL beats LANG") << "LC_ALL=es_ES.UTF-8 LANG=de_DE.UTF-8"
                                       << "es";
    QTest::newRow("LC_MESSAGES beats LANG") << "LC_MESSAGES=es_ES.UTF-8 LANG=de_DE.UTF-8"
                                            << "es";
    QTest::newRow("LC_ALL beats LC_MESSAGES") << "LC_ALL=de_DE.UTF-8 LC_MESSAGES=es_ES.UTF-8"
                                              << "de";
    // An empty LC_ALL is passed over and LANG decides. An implementation that only asked whether
    // the variable exists would end up with English here.
    QTest::newRow("an empty LC_ALL counts as unset") << "LC_ALL= LANG=de_DE.UTF-8"
                                                     << "de";
    // In contrast to the empty value above, C is a real choice: it settles on English and LANG is
    // not consulted.
    QTest::newRow("LC_ALL in C beats a German LANG") << "LC_ALL=C LANG=de_DE.UTF-8" << english;
    QTest::newRow("C.UTF-8 messages in a German LANG")
        << "LC_MESSAGES=C.UTF-8 LANG=de_DE.UTF-8" << english;
    QTest::newRow("LANGUAGE comes before the locale") << "LANG=de_DE.UTF-8 LANGUAGE=es"
                                                      << "es";
    // The list is tried from left to right. Neither fr nor it has texts, so es is taken, and de
    // behind it is not reached.
    QTest::newRow("LANGUAGE skips what has no file") << "LANG=fr_FR.UTF-8 LANGUAGE=fr:it:es:de"
                                                     << "es";
    // Split at the colons, the list is two empty entries, de_CH and another empty one. The empty
    // ones are skipped and de_CH is cut to de. LANG is French here, so German can only have come
    // from the list.
    QTest::newRow("LANGUAGE's empty entries") << "LANG=fr_FR.UTF-8 LANGUAGE=::de_CH:"
                                              << "de";
    // When nothing in the list has texts, the locale itself still gets its turn before English
    // does.
    QTest::newRow("the locale after LANGUAGE's languages") << "LANG=es_ES.UTF-8 LANGUAGE=fr:it"
                                                           << "es";
    // English has no file either, but unlike fr it ends the search: a user who puts English first
    // must not be given the German that follows.
    QTest::newRow("English first in LANGUAGE") << "LANG=de_DE.UTF-8 LANGUAGE=en_US:de" << english;
    // The same rule as in gettext: in the C locale LANGUAGE has no effect. The next rows repeat it
    // for C.UTF-8, for POSIX and for no locale at all.
    QTest::newRow("C ignores LANGUAGE") << "LANG=C LANGUAGE=de" << english;
    QTest::newRow("C.UTF-8 ignores LANGUAGE") << "LC_ALL=C.UTF-8 LANGUAGE=es:de" << english;
    QTest::newRow("POSIX ignores LANGUAGE") << "LC_ALL=POSIX LANGUAGE=de" << english;
    QTest::newRow("no locale ignores LANGUAGE") << "LANGUAGE=de" << english;
}

void TestTranslations::languageFollowsTheEnvironment() {
    QFETCH(QString, environment);
    QFETCH(QString, language);
    // The texts are in place only as long as this object lives, so it needs a name; a temporary
    // would be gone before the lookups below.
    const Translations translations(environmentOf(environment));
    QCOMPARE(translations.language(), language);
    const QString file = QCoreApplication::translate("MainWindow", "&File");
    // This checks both directions. With a language the menu text must differ from the source,
    // without one it must equal it, so a language that is reported but whose texts were not loaded
    // fails too.
    QCOMPARE(file == QStringLiteral("&File"), language.isEmpty());
}

// Qt's own button texts come from Qt's translations, not Tamso's, and the two must agree on the
// language or a dialog would mix them. The German and Spanish rows need Qt's translations to be
// installed where the tests run.
void TestTranslations::qtsOwnTextsComeInTheSameLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("German") << "LANG=de_DE.UTF-8"
                            << "Abbrechen";
    QTest::newRow("Spanish") << "LANG=es_ES.UTF-8"
                             << "Cancelar";
    // LANGUAGE=de must not reach Qt's texts either when the locale is C.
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
    // The context belongs to Qt's standard buttons, so the lookup does not touch Tamso's own
    // texts.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestTranslations::removingTheTextsGivesEnglishAgain() {
    {
        // The inner block exists to end this object's life before the checks that follow it.
        const Translations translations(environmentOf(QStringLiteral("LANG=de_DE.UTF-8")));
        QCOMPARE(QCoreApplication::translate("MainWindow", "&Quit"), QStringLiteral("&Beenden"));
    }
    // Both sets of texts, Tamso's and Qt's, must be gone after the destructor; one left behind
    // would also change the results of later tests in the same process.
    QCOMPARE(QCoreApplication::translate("MainWindow", "&Quit"), QStringLiteral("&Quit"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// The & markers are part of the expected titles, so a moved shortcut letter fails as well as a
// changed word.
void TestTranslations::windowsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("menus");
    QTest::addColumn<int>("sharedLetters");
    // The English Build menu has C twice: Compile, command line arguments.
    QTest::newRow("C") << "LC_ALL=C.UTF-8"
                       << "&File|&Edit|&Build|&Help" << 1;
    // A translation is free to choose its letters, so none may clash: zero is expected here and
    // for Spanish. A new menu item needs a marker that is still free in each language.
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
    // Installed before the windows are built, so that texts looked up during their construction
    // already come in the language.
    const Translations translations(environmentOf(environment));
    test::UserFoldersFixture folders;
    test::WindowsFixture windows(test::fakeToolPlaces(folders.home() + QStringLiteral("/tools")));
    const QList<QAction *> bar = windows.main()->controls()->menuBar->actions();
    QStringList titles;
    for (const QAction *menu : bar)
        titles.append(menu->text());
    QCOMPARE(titles.join(u'|'), menus);
    // The bar is a group of its own, since its titles compete for letters with each other but not
    // with the items inside the menus.
    QList<QList<QAction *>> groups = {bar};
    // Each entry of the bar must own a menu, because menu() is used without a check. Only the
    // direct items are collected; submenus are not entered.
    for (const QAction *menu : bar)
        groups.append(menu->menu()->actions());
    qsizetype shared = 0;
    for (const QList<QAction *> &group : groups) {
        const QStringList letters = shortcutLetters(group);
        // The size of the list less the number of different letters counts the surplus: c, c, b
        // gives 3 - 2 = 1, and a letter used three times gives 2.
        shared += letters.size() - QSet<QString>(letters.begin(), letters.end()).size();
    }
    QCOMPARE(shared, qsizetype(sharedLetters));
}

void TestTranslations::boxesSpeakTheLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<BoxScenario>("scenario");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const QString de = QStringLiteral("LANG=de_DE.UTF-8");
    const QString es = QStringLiteral("LANG=es_ES.UTF-8");
    // LANGUAGE=de is added on purpose: the English rows also show that the C locale is not
    // overruled by it.
    const QString c = QStringLiteral("LC_ALL=C.UTF-8 LANGUAGE=de");
    // The scenarios are functions, not finished texts, because this table is filled before the
    // test installs its language. A text fetched here would be English in each row.
    const BoxScenario fileError = shown([](Prompter &prompter, const QString &) {
        showFileError(prompter, QStringLiteral("/p/A.java: disc full"));
    });
    const BoxScenario noFileSelected = shown([](Prompter &prompter, const QString &) {
        editSelectedSource(0, QString(), QStringLiteral("gedit"), prompter);
    });
    // Answering No ends it at the question, so the confirmation is the last box.
    const BoxScenario confirmDelete = shown([](test::ScriptedPrompter &prompter, const QString &) {
        prompter.answer(BoxAnswer::No);
        deleteFileConfirmed(QStringLiteral("/nowhere/A.java"), Disposal::ToTrash, prompter, [] {});
    });
    // Answering Yes goes on to the deletion. The file does not exist, so an error box follows the
    // confirmation, and that later box is the one lastBox() returns.
    const BoxScenario deleteFailed = shown([](test::ScriptedPrompter &prompter, const QString &) {
        prompter.answer(BoxAnswer::Yes);
        deleteFileConfirmed(QStringLiteral("/nowhere/A.java"), Disposal::ToTrash, prompter, [] {});
    });
    const BoxScenario noSuchFile = shown([](Prompter &prompter, const QString &) {
        editFile(QStringLiteral("gedit"), QStringLiteral("/nowhere/A.java"), prompter);
    });
    // An existing but empty folder is given for both paths, so there is no JDK to be found in it.
    const BoxScenario noJdk = shown([](Prompter &prompter, const QString &) {
        const QTemporaryDir empty;
        WorkspaceState state;
        locateJdk(state, {empty.path(), empty.path(), {}, {}}, prompter);
    });
    const BoxScenario invalidJdk = shown([](test::ScriptedPrompter &prompter, const QString &) {
        // One OK with the empty JDK field, then Cancel.
        prompter.answerPreferences([](PreferenceFields &) { return true; });
        WorkspaceState state;
        showPreferences(state, prompter);
    });
    // This and the next three scenarios ask the text functions directly instead of going through a
    // prompter. They still run inside the test, after its language is installed.
    const BoxScenario configurationDirectory = [](test::ScriptedPrompter &, const QString &) {
        return Box{configDirectoryErrorCaption(),
                   configDirectoryErrorText(QStringLiteral("/home/u/.config/Tamso/"))};
    };
    const BoxScenario homeRefusedAtStart = [](test::ScriptedPrompter &, const QString &) {
        return Box{refusalCaption(), restoreRefusalText(RestoreAction::RefuseHomeAndChoose)};
    };
    const BoxScenario documentsRefused = [](test::ScriptedPrompter &, const QString &) {
        return Box{refusalCaption(), refusalText(RootRefusal::Documents)};
    };
    const BoxScenario unreadableFileName = [](test::ScriptedPrompter &, const QString &) {
        return Box{inexactNameCaption(), inexactNameText()};
    };
    // No binary name means the file holds junk.
    const BoxScenario notAClassFile = runningClassFile(QStringLiteral("Junk.class"), {});
    // The name inside the file says shop/till, but the file is put straight into p, so folder and
    // package disagree.
    const BoxScenario classInTheWrongFolder =
        runningClassFile(QStringLiteral("Main.class"), "shop/till/Main");
    // There is no package here, so the folder is right and only the file's own name differs from
    // the class.
    const BoxScenario classUnderAnotherName =
        runningClassFile(QStringLiteral("Copy.class"), "Main");
    // The class file is in order, so the run gets as far as looking for a terminal, and PATH
    // offers none.
    const BoxScenario noTerminal = runningClassFile(QStringLiteral("Hello.class"), "Hello");
    // The class file is the same good one as in the scenario without a terminal; the difference is
    // the folder below XDG_RUNTIME_DIR, which others may read while the mode asked for is 0700.
    const BoxScenario runtimeFolderNotPrivate = shown([](Prompter &prompter, const QString &home) {
        QDir().mkpath(home + QStringLiteral("/run/tamso")); // 0755
        const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(home + "/run"));
        runClassFile(home, QStringLiteral("p"), QStringLiteral("Hello.class"), "Hello", prompter);
    });
    const BoxScenario arguments = shown([](Prompter &prompter, const QString &home) {
        QString arguments;
        setCommandLineArguments(arguments, home + QStringLiteral("/p/Hello.class"), prompter);
    });
    // PATH is a folder without java in it and the JDK folder is not created, so both the runtime
    // and the compiler are reported as not found.
    const BoxScenario noJava = shown([](Prompter &prompter, const QString &home) {
        const ScopedVariable path("PATH", QFile::encodeName(home));
        // wayText() is called inside the scenario, so this part of the box comes in the row's
        // language like the rest.
        showEnvironmentInformation(home + QStringLiteral("/jdk"), QString(), {},
                                   CompileServer({}).wayText(), std::nullopt, {}, prompter);
    });
    // The output is declared before the run that is given it, so that it is still there when the
    // run is destroyed.
    const BoxScenario noJUnit = shown([](Prompter &prompter, const QString &home) {
        test::LastTextOutput output;
        TestRun run(output);
        runTests(run, {0, QString(), home, QString(), {home, {}}, 10}, prompter);
    });
    // Unlike the scenario above, a jar is named, so the check for JUnit is passed and the search
    // for test classes is what fails.
    const BoxScenario noTestClass = shown([](Prompter &prompter, const QString &home) {
        test::LastTextOutput output;
        TestRun run(output);
        runTests(run, {0, QString(), home + "/p", QString(), {home, {}, "/j.jar"}, 10}, prompter);
    });
    // Line breaks are \r\n throughout the expected texts, and the comparison is exact, so a
    // translation that drops the \r or a leading space fails.
    QTest::newRow("German file error")
        << de << fileError << "Dateifehler"
        << "/p/A.java: disc full\r\nMögliche Gründe sind unter anderem:\r\n * Sie dürfen in "
           "diesem Verzeichnis nicht schreiben.\r\n * Der Datenträger ist voll.\r\n * Ein "
           "Hardware- oder Netzwerkfehler.";
    QTest::newRow("Spanish file error")
        << es << fileError << "Error de archivo"
        << "/p/A.java: disc full\r\nAlgunas causas posibles:\r\n * No tiene permiso para "
           "escribir en este directorio.\r\n * El disco está lleno.\r\n * Un fallo del "
           "hardware o de la red.";
    QTest::newRow("English file error")
        << c << fileError << "File Error"
        << "/p/A.java: disc full\r\nPossible reasons include:\r\n * You do not have "
           "permission to write in this directory.\r\n * The disc is full.\r\n * Hardware or "
           "network failure.";
    QTest::newRow("German no file selected")
        << de << noFileSelected << "Keine Datei ausgewählt"
        << "Wählen Sie zuerst eine Datei in der Liste „Quelldateien“ aus.";
    QTest::newRow("Spanish no file selected")
        << es << noFileSelected << "No hay ningún archivo seleccionado"
        << "Primero debe seleccionar un archivo de la lista «Archivos fuente».";
    // German puts the path first.
    QTest::newRow("German confirm delete") << de << confirmDelete << "Löschen bestätigen"
                                           << "/nowhere/A.java wirklich löschen?";
    QTest::newRow("English confirm delete") << c << confirmDelete << "Confirm delete"
                                            << "Really delete /nowhere/A.java ?";
    QTest::newRow("German delete failed")
        << de << deleteFailed << "Dateifehler"
        << "Aus irgendeinem Grund konnte ich diese Datei nicht löschen:\r\n/nowhere/A.java .";
    QTest::newRow("Spanish no such file") << es << noSuchFile << "El archivo no existe"
                                          << "El archivo\r\n/nowhere/A.java\r\n no existe.";
    QTest::newRow("German JDK warning")
        << de << noJdk << "Tamso: Ungültiges oder fehlendes JDK"
        << "Der Pfad zum Java Development Kit (JDK) ist nicht festgelegt oder "
           "ungültig.\r\n\r\nUm Tamso zu verwenden, brauchen Sie ein JDK. Installieren Sie "
           "ein JDK und starten Sie Tamso neu.\r\n\r\nWenn Sie bereits ein JDK installiert "
           "haben und diese Meldung trotzdem sehen, legen Sie den Pfad zum JDK im nächsten "
           "Fenster fest.";
    QTest::newRow("English JDK warning")
        << c << noJdk << "Tamso: Invalid or unspecified JDK"
        << "The path to the Java Development Kit (JDK) is either not set or is not "
           "valid.\r\n\r\nYou must install a JDK to use Tamso. Install a JDK and restart "
           "Tamso.\r\n\r\nIf you have installed a JDK but still see this message, then set "
           "the path to the JDK in the next window.";
    QTest::newRow("Spanish invalid JDK")
        << es << invalidJdk << "Ruta del JDK no válida"
        << "La ruta del JDK seleccionada no es válida.\r\n\r\nSeleccione una ruta válida.";
    QTest::newRow("German configuration directory")
        << de << configurationDirectory << "Tamso: Fehler beim Konfigurationsverzeichnis"
        << "Ich konnte kein Verzeichnis zum Speichern der Tamso-Einstellungen anlegen. Das ist "
           "nicht normal, und Sie sollten versuchen, das Problem zu beheben.\r\n\r\nDas "
           "Verzeichnis, das ich nicht anlegen konnte, ist:\r\n/home/u/.config/Tamso/";
    QTest::newRow("German home refused at start")
        << de << homeRefusedAtStart << "Verzeichnis nicht erlaubt"
        << "Sie können Ihr persönliches Verzeichnis nicht als Tamso-Projektverzeichnis "
           "verwenden.\r\nWählen Sie im folgenden Dialog ein gültiges Projektverzeichnis.";
    QTest::newRow("English home refused at start")
        << c << homeRefusedAtStart << "Directory not allowed"
        << "You cannot use your home directory as a Tamso project root.\r\nIn the following "
           "dialog, select a valid Project Directory.";
    QTest::newRow("Spanish Documents refused")
        << es << documentsRefused << "Directorio no permitido"
        << "No puede usar su directorio Documentos como raíz de un proyecto de Tamso.";
    QTest::newRow("Spanish unreadable file name")
        << es << unreadableFileName << "Nombre de archivo ilegible"
        << "El nombre de este archivo no es UTF-8 válido, así que Tamso no puede saber a qué "
           "archivo se refiere.\r\nCámbiele el nombre en el gestor de archivos para poder usarlo.";
    // The message names only the file, although the scenario passes a full path.
    QTest::newRow("German not a class file")
        << de << notAClassFile << "Keine Klassendatei"
        << "Junk.class ist keine Java-Klassendatei oder ist beschädigt.\r\n\r\nKompilieren Sie "
           "die zugehörige Quelldatei erneut.";
    // Four values, each in its own place.
    QTest::newRow("German class in the wrong folder")
        << de << classInTheWrongFolder << "Paket passt nicht zum Ordner"
        << "Die Klasse shop.till.Main gehört zum Paket shop.till, deshalb muss ihre Klassendatei "
           "im Ordner shop/till unterhalb des Klassenpfads liegen; sie liegt aber in "
           "<dir>/home/p.\r\n\r\nVerschieben Sie die Quelldatei in diesen Ordner oder ändern Sie "
           "ihre package-Zeile, und kompilieren Sie erneut.";
    QTest::newRow("English class in the wrong folder")
        << c << classInTheWrongFolder << "Package does not match folder"
        << "The class shop.till.Main is in the package shop.till, so its class file must be in "
           "the folder shop/till below the class path; it is in <dir>/home/p.\r\n\r\nMove its "
           "source file into that folder, or change its package line, and compile again.";
    QTest::newRow("Spanish class under another name")
        << es << classUnderAnotherName << "El nombre de la clase no coincide con el archivo"
        << "El archivo de clase Copy.class contiene la clase Main, que el entorno de ejecución "
           "de Java busca en Main.class.\r\n\r\nVuelva a compilar su archivo fuente.";
    // These are program names, so one string serves both languages. It has to match the program's
    // own list in content and in order; a terminal added there must be added here.
    const QString terminals = QStringLiteral(
        "xdg-terminal-exec, x-terminal-emulator, gnome-terminal, konsole, xfce4-terminal, "
        "mate-terminal, tilix, terminator, qterminal, lxterminal, kitty, alacritty, foot, xterm, "
        "uxterm");
    // The + binds more tightly than <<, so the three pieces are joined first and enter the row as
    // one value for the text column.
    QTest::newRow("German no terminal")
        << de << noTerminal << "Kein Terminalprogramm gefunden"
        << "Tamso führt eine Klasse in einem eigenen Terminalfenster aus, aber keines der "
           "Terminalprogramme, die es kennt, ist installiert:\r\n" +
               terminals +
               ".\r\n\r\nInstallieren Sie eines davon (xterm genügt) und führen Sie die Klasse "
               "erneut aus.";
    QTest::newRow("English no terminal")
        << c << noTerminal << "No terminal emulator found"
        << "Tamso runs a class in a terminal window of its own, but none of the terminals it "
           "knows is installed:\r\n" +
               terminals + ".\r\n\r\nInstall one of them (xterm will do) and run the class again.";
    // The first line joins the path with a translated reason, followed by the same list of causes
    // as in the plain file error. Both parts must be in German.
    QTest::newRow("German runtime folder not private")
        << de << runtimeFolderNotPrivate << "Dateifehler"
        << "<dir>/home/run/tamso: kein privater Ordner dieses Benutzers (Modus 0700)\r\nMögliche "
           "Gründe sind unter anderem:\r\n * Sie dürfen in diesem Verzeichnis nicht "
           "schreiben.\r\n * Der Datenträger ist voll.\r\n * Ein Hardware- oder Netzwerkfehler.";
    // The caption ends in the file name taken from the path; the text is only the label of the
    // input field.
    QTest::newRow("Spanish arguments")
        << es << arguments << "Establecer argumentos de línea de comandos: Hello.class"
        << "Argumentos de línea de comandos:";
    QTest::newRow("Spanish no JUnit")
        << es << noJUnit << "No se encontró JUnit"
        << "Tamso ejecuta las pruebas con JUnit 5, que no está instalado.\r\n\r\nInstale el "
           "paquete de Debian junit5, o ponga junit-platform-console-standalone.jar en la "
           "carpeta lib del proyecto, y vuelva a ejecutar las pruebas.";
    QTest::newRow("German no test classes")
        << de << noTestClass << "Keine Testklassen"
        << "In <dir>/home/p gibt es keine kompilierte Testklasse.\r\n\r\nEine Testklasse hat "
           "mit @Test markierte Methoden. Kompilieren Sie sie (F9, F6 oder Umschalt+F9) und "
           "führen Sie die Tests erneut aus.";
    QTest::newRow("German no Java")
        << de << noJava << "Umgebungsinformationen"
        << "Laufzeitumgebung: \r\nFehler: nicht gefunden\r\nCompiler:\r\nFehler: nicht "
           "gefunden\r\nJUnit: nicht gefunden (installieren Sie das Paket junit5)\r\n"
           "Checkstyle: nicht gefunden (installieren Sie das Paket checkstyle)\r\n"
           "Java-API: https://docs.oracle.com/en/java/javase/index.html\r\n"
           "Kompilieren: mit javac; der Compile-Server von Tamso ist nicht installiert";
}

void TestTranslations::boxesSpeakTheLanguage() {
    QFETCH(QString, environment);
    QFETCH(BoxScenario, scenario);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    // This must come before the scenario runs, since the boxes look up their texts at that moment.
    const Translations translations(environmentOf(environment));
    test::ScriptedPrompter prompter;
    const test::UserFoldersFixture folders;
    // The prompter and the home folder are new for each row, so answers and files left by one
    // scenario cannot reach the next.
    const Box box = scenario(prompter, folders.home());
    const QString dir = QFileInfo(folders.home()).path();
    // The box is const and replace() changes its string in place, so it works on a copy.
    QCOMPARE(QString(box.caption).replace(dir, QStringLiteral("<dir>")), caption);
    QCOMPARE(QString(box.text).replace(dir, QStringLiteral("<dir>")), text);
}

// The example path in the JDK title stays the same in the three languages; only the words around
// it change.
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
    // The dialog is built after the language is set and is not shown; its chooser titles can be
    // read without opening anything.
    const PreferencesDialog form;
    // Both fields are found by object name, so renaming them in the form breaks this lookup. The
    // check below stops the test at a null pointer before either is used.
    const auto *jdk = form.findChild<PathEdit *>(QStringLiteral("jdkPathEdit"));
    const auto *editor = form.findChild<PathEdit *>(QStringLiteral("editorPathEdit"));
    QVERIFY(jdk && editor);
    QCOMPARE(jdk->chooserTitle(), jdkTitle);
    QCOMPARE(editor->chooserTitle(), editorTitle);
}

// In these literals \\x is a backslash followed by x, so the user reads \xHH as a pattern and not
// as a character.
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
    // Both tips are fetched without a window, and each call looks the text up anew, so the
    // installed language applies.
    QCOMPARE(FileListBox::inexactRowTip(), rowTip);
    QCOMPARE(inexactNodeTip(), nodeTip);
}

// The ending covers the last two texts of the script: the exit status of the program, then the
// request for the Enter key. The codes differ between rows, so a fixed number in the script could
// not satisfy them.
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
    // "awkward" is a marker and not an assignment, so it must not go to environmentOf(). An empty
    // environment is used in its place, which leaves AwkwardTranslator as the source of these
    // texts.
    const bool awkward = environment == u"awkward";
    const Translations translations(environmentOf(awkward ? QString() : environment));
    AwkwardTranslator awkwardTexts;
    if (awkward)
        QCoreApplication::installTranslator(&awkwardTexts);
    const QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("java"));
    test::writeProgram(runtime, "#!/bin/sh\nexit " + QByteArray::number(code) + "\n");
    const QString script = dir.filePath(QStringLiteral("run.sh"));
    // The texts are looked up while the script is being built and become part of the file. The
    // translator must therefore be in place here, but is no longer needed when the script runs.
    test::writeFile(
        script,
        buildRunScript({"T", dir.path(), "Main", {runtime, "-classpath", dir.path(), "Main"}})
            .toUtf8());
    // Done for each row: removing a translator that was not installed does nothing.
    QCoreApplication::removeTranslator(&awkwardTexts);
    QProcess shell;
    // If the shell carried out one of the touch commands hidden in the texts, the file would land
    // in this folder, where the last check looks for it.
    shell.setWorkingDirectory(dir.path());
    // The script is handed to /bin/sh by name, so it must be plain sh and does not need to be
    // executable.
    shell.start(QStringLiteral("/bin/sh"), {script});
    // With its input closed, the script's wait for Enter meets the end of input at once. Otherwise
    // it would sit there until the ten seconds below ran out.
    shell.closeWriteChannel();
    QVERIFY(shell.waitForFinished(10000));
    // The whole output is compared. It opens with the terminal sequence that sets the window
    // title, here T, then a line break and the ending, so any stray output or shell error text on
    // that channel shows.
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), "\033]0;T\007\n" + ending);
    // The script itself ends with 0 even when the program did not, as with 3 or 42; the program's
    // code appears only in the text.
    QCOMPARE(shell.exitCode(), 0);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

// The kind of request is compared as well: the first start alone ends in a "directory" dialog, the
// other scenarios in a "message".
void TestTranslations::mainWindowSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<WindowScenario>("scenario");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const QString de = QStringLiteral("LANG=de_DE.UTF-8");
    const QString es = QStringLiteral("LANG=es_ES.UTF-8");
    const QString c = QStringLiteral("LC_ALL=C.UTF-8 LANGUAGE=de");
    // Left empty on purpose. lastAskedByMainWindow() tests for that, does nothing after the start
    // and returns what the start asked last.
    const WindowScenario firstStart;
    // The command is off without a root; its core still says why it compiles nothing.
    const WindowScenario compileWithoutARoot = [](test::WindowsFixture &windows, const QString &) {
        compileProject(windows.main()->compilation(), {}, {}, {}, windows.prompter);
    };
    const WindowScenario diagnosticFileGone = [](test::WindowsFixture &windows,
                                                 const QString &home) {
        // The diagnostic points to a file in a folder that is not created, so jumping to it has to
        // end in the message.
        Diagnostic gone;
        gone.kind = DiagnosticKind::Error;
        gone.file = home + QStringLiteral("/gone/A.java");
        gone.line = 3;
        gone.linkLength = 1;
        // The text is set before the diagnostics that refer to it. Its single character is just
        // long enough for the link of length 1.
        windows.output()->setOutputText(QStringLiteral("x"));
        windows.output()->setDiagnostics({gone}, true);
        // The action is triggered as a user would do it, so the way from the menu item to the
        // message is tested too.
        windows.main()->controls()->actionNextDiagnostic->trigger();
    };
    const WindowScenario helpNotOpened = [](test::WindowsFixture &windows, const QString &home) {
        // With this PATH xdg-open cannot be found. The object lives only until the lambda ends,
        // before lastAskedByMainWindow() starts waiting, so the search has to happen within
        // trigger().
        const ScopedVariable path("PATH", QFile::encodeName(home + QStringLiteral("/nothing")));
        windows.main()->controls()->actionOnlineHelp->trigger();
    };
    // For a directory dialog the compared text is the folder it starts in, which is home.
    QTest::newRow("German folder dialog") << de << firstStart << "directory"
                                          << "Verzeichnis auswählen"
                                          << "<dir>/home/";
    QTest::newRow("Spanish folder dialog") << es << firstStart << "directory"
                                           << "Seleccionar directorio"
                                           << "<dir>/home/";
    QTest::newRow("English folder dialog") << c << firstStart << "directory"
                                           << "Select Directory"
                                           << "<dir>/home/";
    // The message sends the user to a menu, so its words must agree with the translated menu
    // titles: Datei here, Archivo in Spanish, File in English.
    QTest::newRow("German compile without a root")
        << de << compileWithoutARoot << "message"
        << "Kein Projektverzeichnis"
        << "Es gibt kein Projektverzeichnis zum Kompilieren.\r\n\r\nWählen Sie zuerst eines "
           "unter Datei > Projektverzeichnis festlegen.";
    QTest::newRow("Spanish compile without a root")
        << es << compileWithoutARoot << "message"
        << "No hay raíz del proyecto"
        << "No hay ninguna raíz del proyecto que compilar.\r\n\r\nElija primero una con "
           "Archivo > Establecer la raíz del proyecto.";
    QTest::newRow("English compile without a root")
        << c << compileWithoutARoot << "message"
        << "No project root"
        << "There is no project root to compile.\r\n\r\nChoose one with File > Set project "
           "root first.";
    QTest::newRow("German diagnostic's file gone") << de << diagnosticFileGone << "message"
                                                   << "Datei nicht gefunden"
                                                   << "Die Datei\r\n<dir>/home/gone/A.java\r\n "
                                                      "existiert nicht.";
    QTest::newRow("Spanish diagnostic's file gone") << es << diagnosticFileGone << "message"
                                                    << "El archivo no existe"
                                                    << "El archivo\r\n<dir>/home/gone/A.java\r\n "
                                                       "no existe.";
    // Two modules' texts in one: the window's and the desktop's reason.
    QTest::newRow("German help not opened") << de << helpNotOpened << "message"
                                            << "Hilfe nicht verfügbar"
                                            << "Tamso konnte die Hilfe unter " + onlineHelpUrl() +
                                                   " nicht öffnen: xdg-open ist nicht installiert";
    QTest::newRow("Spanish help not opened")
        << es << helpNotOpened << "message"
        << "Ayuda no disponible"
        << "Tamso no pudo abrir la ayuda en " + onlineHelpUrl() + ": xdg-open no está instalado";
    QTest::newRow("English help not opened")
        << c << helpNotOpened << "message"
        << "Help not available"
        << "Tamso could not open the help at " + onlineHelpUrl() + ": xdg-open is not installed";
}

void TestTranslations::mainWindowSpeaksTheLanguage() {
    QFETCH(QString, environment);
    QFETCH(WindowScenario, scenario);
    QFETCH(QString, what);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    const Translations translations(environmentOf(environment));
    // Without this the application would go by the name of the test executable. The setting
    // belongs to the process and stays in force for the tests after this one.
    QCoreApplication::setApplicationName(QStringLiteral("Tamso"));
    const test::Asked asked = lastAskedByMainWindow(scenario);
    // Checked first, because a wrong kind of request explains a wrong caption or text better than
    // their own mismatch does.
    QCOMPARE(asked.what, what);
    QCOMPARE(asked.caption, caption);
    QCOMPARE(asked.text, text);
}

void TestTranslations::firstStartQuestionSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text"); // home written @
    QTest::newRow("German") << "LANG=de_DE.UTF-8"
                            << "Tamso: Ungültiges Projektverzeichnis"
                            << "Das Projektverzeichnis ist nicht festgelegt oder existiert nicht."
                               "\r\n\r\nDas ist normal, wenn Sie Tamso zum ersten Mal starten."
                               "\r\n\r\nDen Ordner @/java für Ihre Java-Arbeit anlegen und "
                               "verwenden?";
    QTest::newRow("Spanish") << "LANG=es_ES.UTF-8"
                             << "Tamso: directorio de proyecto no válido"
                             << "El directorio del proyecto no está establecido o no existe."
                                "\r\n\r\nEs normal si es la primera vez que ejecuta Tamso."
                                "\r\n\r\n¿Crear la carpeta @/java para su trabajo en Java y "
                                "usarla?";
    QTest::newRow("English") << "LC_ALL=C.UTF-8 LANGUAGE=de"
                             << "Tamso: Invalid Project Directory"
                             << "The Project Directory is either not set or doesn't exist.\r\n"
                                "\r\nThis is normal if this is the first time you are running "
                                "Tamso.\r\n\r\nCreate the folder @/java for your Java work "
                                "and use it?";
}

// Here the start is answered with No instead of being cancelled, and the very first request is
// examined, not the last.
void TestTranslations::firstStartQuestionSpeaksTheLanguage() {
    QFETCH(QString, environment);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    const Translations translations(environmentOf(environment));
    const test::UserFoldersFixture folders;
    test::WindowsFixture windows(test::fakeToolPlaces(folders.home() + QStringLiteral("/tools")));
    // Queued ahead of showMain(), which asks the question while it runs.
    windows.prompter.answer(BoxAnswer::No);
    windows.showMain();
    // Index 0 is the question itself, whatever the start asks for afterwards. If nothing was
    // asked, value() gives an empty Asked and the comparisons fail.
    const test::Asked question = windows.prompter.asked.value(0);
    QCOMPARE(question.caption, caption);
    // The real home folder is put into the expected text. The other tests work the other way round
    // and replace the path in the actual text.
    QCOMPARE(question.text, text.replace(u'@', folders.home()));
}

// The rows cover the title's parts: counts with singular and plural, other messages, a plain title
// when there is nothing to report, and a word for failure when no error explains it.
void TestTranslations::outputTitleSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QList<int>>("kinds"); // DiagnosticKind per diagnostic
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("title");
    using K = DiagnosticKind;
    const QString de = QStringLiteral("LANG=de_DE.UTF-8");
    const QString es = QStringLiteral("LANG=es_ES.UTF-8");
    // The kinds are mixed, so the title must count through the whole list; looking at the first
    // entry or at neighbours would not give 3 and 1.
    const QList<int> threeAndOne = {int(K::Error), int(K::Warning), int(K::Error), int(K::Error)};
    const QList<int> oneAndTwo = {int(K::Warning), int(K::Error), int(K::Warning)};
    QTest::newRow("German none") << de << QList<int>{} << false << "Compilerausgabe";
    QTest::newRow("German three errors, one warning")
        << de << threeAndOne << true << "Compilerausgabe: 3 Fehler, 1 Warnung";
    // In German Fehler is the same for one and for many, while Warnung becomes Warnungen, so the
    // warnings are what shows that the plural form was chosen.
    QTest::newRow("German one error, two warnings")
        << de << oneAndTwo << true << "Compilerausgabe: 1 Fehler, 2 Warnungen";
    QTest::newRow("German other messages") << de << QList<int>{int(K::Other), int(K::Other)}
                                           << false << "Compilerausgabe: 2 sonstige Meldungen";
    // A compile can fail without any diagnostic; the title must then not look like that of a clean
    // one.
    QTest::newRow("German failed")
        << de << QList<int>{} << true << "Compilerausgabe: fehlgeschlagen";
    QTest::newRow("Spanish three errors, one warning")
        << es << threeAndOne << true << "Salida del compilador: 3 errores, 1 advertencia";
    QTest::newRow("Spanish one error, two warnings")
        << es << oneAndTwo << true << "Salida del compilador: 1 error, 2 advertencias";
    // A warning does not explain a failure, so with no error in the list the title says that it
    // failed and leaves the warning out.
    QTest::newRow("Spanish failed")
        << es << QList<int>{int(K::Warning)} << true << "Salida del compilador: ha fallado";
    QTest::newRow("English one error, two warnings")
        << "LC_ALL=C.UTF-8 LANGUAGE=es" << oneAndTwo << true
        << "Compiler output: 1 error, 2 warnings";
    // English has to pick between 1 warning and 3 errors as well, even though no language is
    // reported for en_GB. This row and the French one reach it by ways other than the C locale.
    QTest::newRow("English locale, three errors, one warning")
        << "LANG=en_GB.UTF-8" << threeAndOne << true << "Compiler output: 3 errors, 1 warning";
    QTest::newRow("a language without a file, one other message")
        << "LANG=fr_FR.UTF-8" << QList<int>{int(K::Other)} << false
        << "Compiler output: 1 other message";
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
        // Each diagnostic gets a line of its own, and the length 10 is exactly that of
        // "./A.java:1" at the start of the line.
        d.textLine = i;
        d.linkLength = 10;
        diagnostics.append(d);
    }
    // One line per diagnostic, so that each textLine set above exists; with no kinds the text is
    // empty. It goes in before the diagnostics that point into it.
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
    // exec puts sleep in the place of the shell, so there is one process to end and no child is
    // left over. It sleeps far longer than the test waits, so the row passes only if the stop
    // works.
    const QByteArray hangs = "#!/bin/sh\nexec sleep 600\n";
    QTest::newRow("German stopped") << de << hangs << true << "Kompilieren abgebrochen.";
    QTest::newRow("Spanish stopped") << es << hangs << true << "Compilación detenida.";
    QTest::newRow("English stopped")
        << "LC_ALL=C.UTF-8 LANGUAGE=de" << hangs << true << "Compilation stopped.";
    // A compiler that ends with 0 and prints nothing is a success; the text names what was
    // compiled, here the whole project as *.java.
    QTest::newRow("German done") << de << QByteArray("#!/bin/sh\nexit 0\n") << false
                                 << "Kompilieren von *.java abgeschlossen\r\nKeine Fehler oder "
                                    "Warnungen.";
    // Equally silent, but with a code other than 0: the user must be told the code, as there is no
    // output to explain the failure.
    QTest::newRow("Spanish exit status") << es << QByteArray("#!/bin/sh\nexit 3\n") << false
                                         << "El compilador de Java terminó con el código de "
                                            "salida 3 y no mostró nada.";
    // No script means that javac is missing. The text joins Tamso's sentence with the reason the
    // start failed, and both must be in German.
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
    // For an empty script nothing is written, not even the bin folder, so starting the compiler
    // has to fail.
    if (!compiler.isEmpty())
        test::writeProgram(jdk + QStringLiteral("/bin/javac"), compiler);
    // Kept because the compile may move the process to another folder. The temporary one is
    // deleted when this test ends, and later tests must not be left standing in it.
    const QString before = QDir::currentPath();
    test::LastTextOutput output;
    Compilation compilation(output, [] {});
    // The spy listens before the start, so a compile that finishes at once, such as one whose
    // compiler is missing, is still counted.
    QSignalSpy finished(&compilation, &Compilation::finished);
    const QString all = wholeProjectTarget();
    compilation.start(dir.path(), {all, all, {all}, dir.path(), {dir.path()}}, jdk);
    // The stop follows the start directly, with no events processed in between, so stopping must
    // also work when the compiler has barely begun.
    if (stop)
        compilation.stop();
    // The signal may already have come during start() or stop(). wait() reacts only to a further
    // one and would then run out its ten seconds, so the count is tested first.
    QVERIFY(finished.count() == 1 || finished.wait(10000));
    QDir::setCurrent(before);
    QCOMPARE(output.text, QString(text).replace(QStringLiteral("<jdk>"), jdk));
}

// Creates the application object and runs the slots of the class. The include after it is needed
// because a class with Q_OBJECT is defined in a .cpp file, where its generated code has to be
// pulled in by hand.
QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
