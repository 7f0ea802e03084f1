// The preferences run through the real dialog and the real message boxes, as a user goes through
// them: every OK checks both fields again. The real prompter reaches the dialog through the main
// window that owns it.
#include "jdk/preferences.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/mainwindow.h"
#include "ui/path_edit.h"
#include "ui/preferencesdialog.h"
#include "ui/qt_prompter.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tamso;

namespace {

// Acts on each modal window in turn: the dialog takes the next step (the fields to leave and
// whether OK is pressed), a message box is noted and closed with its OK.
class User : public QObject {
public:
    User(QDialog *dialog, QStringList steps) : dialog_(dialog), steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, &User::look);
        timer_.start(10);
    }
    QStringList boxes;   // the captions seen
    QStringList offered; // the fields each showing of the dialog offered, as "jdk|editor"

private:
    void look() {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes.append(box->windowTitle());
            box->button(QMessageBox::Ok)->click();
        } else if (modal == dialog_ && !steps_.isEmpty()) {
            const QStringList step = steps_.takeFirst().split(u'|');
            auto *jdk = dialog_->findChild<PathEdit *>("jdkPathEdit");
            auto *editor = dialog_->findChild<PathEdit *>("editorPathEdit");
            offered.append(jdk->text() + u'|' + editor->text());
            for (auto [field, text] : {std::pair{jdk, step[0]}, std::pair{editor, step[1]}}) {
                field->lineEdit()->selectAll();
                QTest::keyClicks(field->lineEdit(), text);
            }
            auto *buttons = dialog_->findChild<QDialogButtonBox *>("buttonBox");
            buttons->button(step[2] == "ok" ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                ->click();
        }
    }

    QDialog *dialog_;
    QStringList steps_;
    QTimer timer_;
};

} // namespace

class TestPreferencesDialog : public QObject {
    Q_OBJECT
private slots:
    void bothFieldsCheckedAtEveryOk_data();
    void bothFieldsCheckedAtEveryOk();
    void noDialogOnceTheMainWindowIsGone();
};

void TestPreferencesDialog::bothFieldsCheckedAtEveryOk_data() {
    QTest::addColumn<QStringList>("steps"); // jdk|editor|ok, with "@/" the temporary folder
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("jdk"); // what is adopted in the end
    QTest::addColumn<QString>("editor");

    QTest::newRow("JDK made invalid while shown again for the editor: refused, then cancel")
        << QStringList{"@/jdk|@/none|ok", "@/none|xdg-open|ok", "@/none|xdg-open|cancel"}
        << QStringList{"Editor does not exist", "Invalid JDK path"} << "@/old"
        << "@/oldedit";
    QTest::newRow("JDK made invalid while shown again for the editor, then corrected")
        << QStringList{"@/jdk|@/none|ok", "@/none|xdg-open|ok", "@/jdk|xdg-open|ok"}
        << QStringList{"Editor does not exist", "Invalid JDK path"} << "@/jdk"
        << "xdg-open";
    QTest::newRow("editor made invalid while shown again for the JDK")
        << QStringList{"@/none|@/editor|ok", "@/jdk|@/none|ok", "@/jdk|@/editor|ok"}
        << QStringList{"Invalid JDK path", "Editor does not exist"} << "@/jdk"
        << "@/editor";
}

void TestPreferencesDialog::bothFieldsCheckedAtEveryOk() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, boxes);
    QFETCH(QString, jdk);
    QFETCH(QString, editor);
    test::UserFoldersFixture folders;
    const QString root = folders.home() + "/";
    test::writeFile(root + "jdk/bin/javac", "#!/bin/sh\n");
    test::writeFile(root + "editor", "#!/bin/sh\n");
    for (QString &step : steps)
        step.replace("@/", root);
    QtPrompter prompter;
    MainWindow window(prompter, test::fakeToolPlaces(root + "tools"));
    prompter.setMainWindow(&window);
    WorkspaceState state;
    state.jdkPath = root + "old";
    state.editorPath = root + "oldedit";

    User user(&window.preferencesDialog(), steps);
    showPreferences(state, prompter);

    QCOMPARE(user.boxes, boxes);
    // Each showing after a box offers what the user left, not the values it started with.
    QCOMPARE(user.offered.size(), steps.size());
    QCOMPARE(user.offered[0], root + "old|" + root + "oldedit");
    for (qsizetype i = 1; i < steps.size(); ++i)
        QCOMPARE(user.offered[i], steps[i - 1].section(u'|', 0, 1));
    QCOMPARE(state.jdkPath, jdk.replace("@/", root));
    QCOMPARE(state.editorPath, editor.replace("@/", root));
}

// The prompter holds no dialog of a window that has gone: nothing is shown, nothing adopted.
void TestPreferencesDialog::noDialogOnceTheMainWindowIsGone() {
    test::UserFoldersFixture folders;
    QtPrompter prompter;
    auto window = std::make_unique<MainWindow>(prompter, test::fakeToolPlaces(folders.home()));
    prompter.setMainWindow(window.get());
    window.reset();
    PreferenceFields fields{QStringLiteral("/opt/jdk"), QStringLiteral("xdg-open")};
    QVERIFY(!prompter.runPreferences(fields));
    QCOMPARE(fields.jdkDirectory, QStringLiteral("/opt/jdk"));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(TestPreferencesDialog)
#include "test_preferences_dialog.moc"
