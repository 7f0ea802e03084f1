// What a screen reader announces for the controls of the four windows.
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/aboutdialog.h"
#include "ui/accessible_names.h"
#include "ui/compileroutputwindow.h"
#include "ui/mainwindow.h"
#include "ui/path_edit.h"
#include "ui/preferencesdialog.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>

using namespace tamso;

namespace {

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
    void outputWindowOverARealBus();

private:
    void makeWindows();
    /// The main window and the three it owns, which are named when they are made.
    QList<QWidget *> windows() const {
        return {windows_->main(), windows_->about(), windows_->preferences(), windows_->output()};
    }
    QWidget *windowNamed(const QString &name) const {
        for (QWidget *window : windows())
            if (window->objectName() == name)
                return window;
        return nullptr;
    }
    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::WindowsFixture> windows_;
};

void TestAccessibleNames::init() { folders_ = std::make_unique<test::UserFoldersFixture>(); }

void TestAccessibleNames::cleanup() {
    windows_.reset();
    folders_.reset();
}

// As start-up does: the main window named, the other three named as they are made.
void TestAccessibleNames::makeWindows() {
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
    nameControls(windows_->main());
    windows_->about();
    windows_->preferences();
    windows_->output();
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
    QTest::newRow("a list") << "MainWindow"
                            << "classList" << true;
    QTest::newRow("the tree") << "MainWindow"
                              << "projectTree" << true;
    QTest::newRow("an image button") << "MainWindow"
                                     << "chooseRootButton" << true;
    QTest::newRow("a group") << "MainWindow"
                             << "filesGroup" << true;
    QTest::newRow("the status bar") << "MainWindow"
                                    << "*QStatusBar" << true;
    QTest::newRow("the field of a path edit") << "PreferencesDialog"
                                              << "jdkPathEdit" << true;
    QTest::newRow("the chooser button of a path edit") << "PreferencesDialog"
                                                       << "editorPathEdit.button" << true;
    QTest::newRow("a dialog's button row's button") << "AboutDialog"
                                                    << "*QPushButton" << true;
    QTest::newRow("the output text") << "CompilerOutputWindow"
                                     << "outputView" << true;
    QTest::newRow("a list's viewport") << "MainWindow"
                                       << "classList.viewport" << false;
    QTest::newRow("a list's scroll bar") << "MainWindow"
                                         << "sourceList.scrollbar" << false;
    QTest::newRow("the output's viewport") << "CompilerOutputWindow"
                                           << "outputView.viewport" << false;
    QTest::newRow("a label") << "AboutDialog"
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
    QTest::newRow("an image button: its hint") << "MainWindow"
                                               << "chooseRootButton"
                                               << "Select the root for the project"
                                               << "Select the root for the project";
    QTest::newRow("a disabled image button") << "MainWindow"
                                             << "runClassButton"
                                             << "Execute 'main' method of the selected class"
                                             << "Execute 'main' method of the selected class";
    QTest::newRow("the tree: its group") << "MainWindow"
                                         << "projectTree"
                                         << "Project tree"
                                         << "";
    QTest::newRow("the Sources list: the label above it") << "MainWindow"
                                                          << "sourceList"
                                                          << "Sources"
                                                          << "";
    QTest::newRow("the classes list: the label above it") << "MainWindow"
                                                          << "classList"
                                                          << "Compiled classes"
                                                          << "";
    QTest::newRow("a group: its title") << "MainWindow"
                                        << "filesGroup"
                                        << "Files"
                                        << "";
    QTest::newRow("a field in a group, with the field's hint")
        << "PreferencesDialog"
        << "jdkPathEdit"
        << "Path to JDK"
        << "Select the directory that has the JDK you want to use. It should look something like "
           "\"/usr/lib/jvm/java-17-openjdk-amd64\"";
    QTest::newRow("a field under a label: no colon")
        << "PreferencesDialog"
        << "editorPathEdit"
        << "Text editor"
        << "Set the text editor you want to use for editing files.";
    QTest::newRow("a chooser button: its chooser's title") << "PreferencesDialog"
                                                           << "editorPathEdit.button"
                                                           << "Select preferred text editor"
                                                           << "";
    QTest::newRow("a directory chooser button: its title on one line")
        << "PreferencesDialog"
        << "jdkPathEdit.button"
        << "Select path to the Java JDK directory. Example: /usr/lib/jvm/java-17-openjdk-amd64"
        << "";
    QTest::newRow("the output text: its window") << "CompilerOutputWindow"
                                                 << "outputView"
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
    QCOMPARE(announced(control(windows_->main(), QStringLiteral("sourceList")), QAccessible::Name),
             QStringLiteral("Quelldateien"));
    QCOMPARE(
        announced(control(windows_->main(), QStringLiteral("chooseRootButton")), QAccessible::Name),
        QCoreApplication::translate("MainWindow", "Select the root for the project"));
}

void TestAccessibleNames::aHintChangedLaterIsAnnounced() {
    makeWindows();
    QStatusBar *bar = windows_->main()->statusBar();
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
    QWidget *button = control(windows_->main(), QStringLiteral("compileProjectButton"));
    button->setAccessibleName(QStringLiteral("Build everything"));
    nameControls(windows_->main());
    button->setToolTip(QStringLiteral("Compile it all"));
    QCOMPARE(announced(button, QAccessible::Name), QStringLiteral("Build everything"));
    QCOMPARE(announced(button, QAccessible::Description), QStringLiteral("Compile it all"));
}

void TestAccessibleNames::aControlAddedLaterIsNamedWhenShown() {
    makeWindows();
    auto *stop = new QPushButton(windows_->output());
    stop->setIcon(QIcon(QStringLiteral(":/icons/delete.png")));
    stop->setToolTip(QStringLiteral("Stop the compiler"));
    windows_->output()->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows_->output()));
    QCOMPARE(announced(stop, QAccessible::Name), QStringLiteral("Stop the compiler"));
}

// A screen reader over a real AT-SPI bus, in a session bus and a display of their own: the
// output window's text, a line, a link's action and the caret on it, and the next result said.
void TestAccessibleNames::outputWindowOverARealBus() {
    const QString python = QStringLiteral("/usr/bin/python3");
    for (const char *tool : {"dbus-run-session", "xvfb-run"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("no %1: the Debian packages dbus-daemon and xvfb "
                                            "give a bus and a display")
                                 .arg(QString::fromLatin1(tool))));
    if (!QFileInfo::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")))
        QSKIP("no AT-SPI bus launcher: the Debian package at-spi2-core gives it");
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0)
        QSKIP("no pyatspi for /usr/bin/python3: the Debian package python3-pyatspi gives it");
    QProcess reader;
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start(QStringLiteral("dbus-run-session"),
                 {QStringLiteral("--"), QStringLiteral("xvfb-run"), QStringLiteral("-a"), python,
                  QFINDTESTDATA("at_spi_output.py"), QStringLiteral(TAMSO_OUTPUT_WINDOW_CHILD)});
    QVERIFY(reader.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(reader.readAll());
    QVERIFY2(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0,
             qPrintable(said));
}

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
