// What a screen reader announces for the controls of the four windows.
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/UAboutForm.h"
#include "ui/UCompilerResultsForm.h"
#include "ui/UPreferencesForm_Win.h"
#include "ui/accessible_names.h"
#include "ui/main.h"
#include "ui/path_edit.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

using namespace tamso;

namespace {

QList<QWidget *> windows() { return {MainForm, AboutForm, PreferencesForm, CompilerResultsForm}; }

QString announced(QWidget *widget, QAccessible::Text text) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

// A widget by its object name, "*CLASS" the first of its class; a path edit stands for its field
// and "NAME.button" for its chooser button, "NAME.viewport" and "NAME.scrollbar" are a scroll
// area's parts.
QWidget *control(QWidget *window, const QString &path) {
    const QString name = path.section(u'.', 0, 0), part = path.section(u'.', 1);
    QWidget *widget = nullptr;
    for (QWidget *candidate : window->findChildren<QWidget *>())
        if (name.startsWith(u'*') ? candidate->inherits(qPrintable(name.mid(1)))
                                  : candidate->objectName() == name) {
            widget = candidate;
            break;
        }
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget); area && !part.isEmpty())
        return part == u"viewport" ? area->viewport() : area->verticalScrollBar();
    if (auto *edit = qobject_cast<PathEdit *>(widget))
        return part == u"button" ? static_cast<QWidget *>(edit->chooserButton()) : edit->lineEdit();
    return widget;
}

QWidget *windowNamed(const QString &name) {
    for (QWidget *window : windows())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

bool hasLetter(const QString &text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void whatIsAControl_data();
    void whatIsAControl();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void namesAndDescriptions_data();
    void namesAndDescriptions();
    void namesComeInTheWindowsLanguage();
    void aHintChangedLaterIsAnnounced();
    void aNameGivenElsewhereIsKept();
    void aControlAddedLaterIsNamedWhenShown();

private:
    void makeWindows();
    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::WindowsFixture> windows_;
};

void TestAccessibleNames::init() { folders_ = std::make_unique<test::UserFoldersFixture>(); }

void TestAccessibleNames::cleanup() {
    windows_.reset();
    folders_.reset();
}

// As start-up does: the four windows, then their names.
void TestAccessibleNames::makeWindows() {
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
    for (QWidget *window : windows())
        nameControls(window);
}

void TestAccessibleNames::everyControlHasAName_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("before the windows are shown") << false;
    QTest::newRow("with the windows shown") << true;
}

void TestAccessibleNames::everyControlHasAName() {
    QFETCH(bool, shown);
    makeWindows();
    if (shown)
        for (QWidget *window : windows())
            window->show();
    for (QWidget *window : windows()) {
        for (QWidget *widget : announcedControls(window)) {
            const QString name = announced(widget, QAccessible::Name);
            QVERIFY2(hasLetter(name),
                     qPrintable(window->objectName() + u'/' + widget->objectName() + u' ' +
                                widget->metaObject()->className() + u' ' + name));
        }
    }
}

// Everything the keyboard or the mouse can work is announced; the parts of a compound control
// are announced with it.
void TestAccessibleNames::whatIsAControl_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("control");
    QTest::newRow("a list") << "MainForm"
                            << "compiled_filelistbox" << true;
    QTest::newRow("the tree") << "MainForm"
                              << "project_TreeView" << true;
    QTest::newRow("an image button") << "MainForm"
                                     << "projectRoot_button" << true;
    QTest::newRow("a group") << "MainForm"
                             << "file_groupbox" << true;
    QTest::newRow("the status bar") << "MainForm"
                                    << "*QStatusBar" << true;
    QTest::newRow("the field of a path edit") << "PreferencesForm"
                                              << "jdkpath_directoryedit" << true;
    QTest::newRow("the chooser button of a path edit") << "PreferencesForm"
                                                       << "editorpath_filenameedit.button" << true;
    QTest::newRow("a dialog's button row's button") << "AboutForm"
                                                    << "*QPushButton" << true;
    QTest::newRow("the output text") << "CompilerResultsForm"
                                     << "output_memo" << true;
    QTest::newRow("a list's viewport") << "MainForm"
                                       << "compiled_filelistbox.viewport" << false;
    QTest::newRow("a list's scroll bar") << "MainForm"
                                         << "sources_filelistbox.scrollbar" << false;
    QTest::newRow("the output's viewport") << "CompilerResultsForm"
                                           << "output_memo.viewport" << false;
    QTest::newRow("a label") << "AboutForm"
                             << "titleLabel" << false;
}

void TestAccessibleNames::whatIsAControl() {
    QFETCH(QString, window);
    QFETCH(QString, widget);
    QFETCH(bool, control);
    makeWindows();
    QWidget *top = windowNamed(window);
    QVERIFY(top);
    QWidget *found = ::control(top, widget);
    QVERIFY2(found, qPrintable(widget));
    QCOMPARE(announcedControls(top).contains(found), control);
}

void TestAccessibleNames::namesAndDescriptions_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("an image button: its hint") << "MainForm"
                                               << "projectRoot_button"
                                               << "Select the root for the project"
                                               << "Select the root for the project";
    QTest::newRow("a disabled image button") << "MainForm"
                                             << "runSelected_button"
                                             << "Execute 'main' method of the selected class"
                                             << "Execute 'main' method of the selected class";
    QTest::newRow("the tree: its group") << "MainForm"
                                         << "project_TreeView"
                                         << "Project tree"
                                         << "";
    QTest::newRow("the Sources list: the label above it") << "MainForm"
                                                          << "sources_filelistbox"
                                                          << "Sources"
                                                          << "";
    QTest::newRow("the classes list: the label above it") << "MainForm"
                                                          << "compiled_filelistbox"
                                                          << "Compiled classes"
                                                          << "";
    QTest::newRow("a group: its title") << "MainForm"
                                        << "file_groupbox"
                                        << "Files"
                                        << "";
    QTest::newRow("a field in a group, with the field's hint")
        << "PreferencesForm"
        << "jdkpath_directoryedit"
        << "Path to JDK"
        << "Select the directory that has the JDK you want to use. It should look something like "
           "\"/usr/lib/jvm/java-17-openjdk-amd64\"";
    QTest::newRow("a field under a label: no colon")
        << "PreferencesForm"
        << "editorpath_filenameedit"
        << "Text editor"
        << "Set the text editor you want to use for editing files.";
    QTest::newRow("a chooser button: its chooser's title") << "PreferencesForm"
                                                           << "editorpath_filenameedit.button"
                                                           << "Select preferred text editor"
                                                           << "";
    QTest::newRow("a directory chooser button: its title on one line")
        << "PreferencesForm"
        << "jdkpath_directoryedit.button"
        << "Select path to the Java JDK directory. Example: /usr/lib/jvm/java-17-openjdk-amd64"
        << "";
    QTest::newRow("the output text: its window") << "CompilerResultsForm"
                                                 << "output_memo"
                                                 << "Compiler output"
                                                 << "";
}

void TestAccessibleNames::namesAndDescriptions() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    makeWindows();
    QWidget *top = windowNamed(window);
    QVERIFY(top);
    QWidget *widget = ::control(top, control);
    QVERIFY(widget);
    QCOMPARE(announced(widget, QAccessible::Name), name);
    QCOMPARE(announced(widget, QAccessible::Description), description);
}

void TestAccessibleNames::namesComeInTheWindowsLanguage() {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    const Translations german(environment);
    QCOMPARE(german.language(), QStringLiteral("de"));
    makeWindows();
    QCOMPARE(announced(control(MainForm, QStringLiteral("sources_filelistbox")), QAccessible::Name),
             QStringLiteral("Quelldateien"));
    QCOMPARE(announced(control(MainForm, QStringLiteral("projectRoot_button")), QAccessible::Name),
             QCoreApplication::translate("TMainForm", "Select the root for the project"));
}

void TestAccessibleNames::aHintChangedLaterIsAnnounced() {
    makeWindows();
    QStatusBar *bar = MainForm->statusBar();
    bar->setToolTip(QStringLiteral("Active directory: \r\n/home/student/java"));
    QCOMPARE(announced(bar, QAccessible::Name),
             QStringLiteral("Active directory: /home/student/java"));
    QCOMPARE(announced(bar, QAccessible::Description),
             QStringLiteral("Active directory: /home/student/java"));
    bar->setToolTip(QStringLiteral("Active directory: \r\n/home/student/java/lesson2"));
    QCOMPARE(announced(bar, QAccessible::Name),
             QStringLiteral("Active directory: /home/student/java/lesson2"));
}

void TestAccessibleNames::aNameGivenElsewhereIsKept() {
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
    QWidget *button = control(MainForm, QStringLiteral("compile_button"));
    button->setAccessibleName(QStringLiteral("Build everything"));
    nameControls(MainForm);
    button->setToolTip(QStringLiteral("Compile it all"));
    QCOMPARE(announced(button, QAccessible::Name), QStringLiteral("Build everything"));
    QCOMPARE(announced(button, QAccessible::Description), QStringLiteral("Compile it all"));
}

void TestAccessibleNames::aControlAddedLaterIsNamedWhenShown() {
    makeWindows();
    auto *stop = new QPushButton(CompilerResultsForm);
    stop->setIcon(QIcon(QStringLiteral(":/icons/delete.png")));
    stop->setToolTip(QStringLiteral("Stop the compiler"));
    CompilerResultsForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(CompilerResultsForm));
    QCOMPARE(announced(stop, QAccessible::Name), QStringLiteral("Stop the compiler"));
}

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
