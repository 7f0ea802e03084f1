// The Java API pages of the chosen JDK's version: installed or online, as Shift+F1 opens them and
// Environment information names them.
#include "jdk/environment_information.h"
#include "jdk/java_api.h"
#include "support/fake_program.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/mainwindow.h"

#include <QProcess>
#include <QTest>

using namespace tamso;

namespace {

// A JDK that says `version` in its release file, with its own API pages when `ownPages`.
QString fakeJdk(const QString &home, const QByteArray &version, bool ownPages) {
    // Writes to standard error, where a real java puts its -version text; javac below uses
    // standard output.
    test::writeProgram(home + "/bin/java", "#!/bin/sh\necho 'openjdk version' >&2\n");
    test::writeProgram(home + "/bin/javac", "#!/bin/sh\necho 'javac'\n");
    // An empty version still writes the line, as JAVA_VERSION="", which stands for a JDK whose
    // version cannot be told.
    test::writeFile(home + "/release", "JAVA_VERSION=\"" + version + "\"\n");
    if (ownPages)
        test::writeFile(home + "/docs/api/index.html", "<html></html>");
    return home;
}

} // namespace

// Runs the choice of page by itself, then through the two places that use it: the environment box
// and the Shift+F1 key. Qt Test calls init() and cleanup() around every data row, so each row has
// its own folders and PATH. In the expected texts @ and % stand for folders known only once the
// row runs.
class TestJavaApi : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pages_data();
    void pages();
    void environmentInformationNamesThePages_data();
    void environmentInformationNamesThePages();
    void shiftF1OpensThePages_data();
    void shiftF1OpensThePages();

private:
    // Valid only between init() and cleanup(); outside them folders_ is null.
    QString home() const { return folders_->home(); }
    QString docs() const { return home() + "/doc"; }
    std::unique_ptr<test::UserFoldersFixture> folders_;
    // PATH as it was before init(), for cleanup() to put back.
    QByteArray path_;
};

// The fixture comes first, since home() reads from it. Its bin folder goes in front of PATH, so a
// fake xdg-open there is found before the system's.
void TestJavaApi::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    path_ = qgetenv("PATH");
    qputenv("PATH", home().toUtf8() + "/bin:" + path_);
}

// Runs after a failed row too, so a changed PATH never reaches the next one.
void TestJavaApi::cleanup() {
    qputenv("PATH", path_);
    folders_.reset();
}

void TestJavaApi::pages_data() {
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("debianPages"); // below the documentation place
    QTest::addColumn<bool>("ownPages");    // the JDK's docs/api
    QTest::addColumn<QString>("page");     // "@" the JDK, "%" the documentation place
    // Both kinds of pages are there in this row, so it settles which of them wins.
    QTest::newRow("Debian's pages of that version first")
        << QByteArray("17.0.9") << true << true << "%/openjdk-17-jre-headless/api/index.html";
    QTest::newRow("else the JDK's own")
        << QByteArray("21.0.2") << false << true << "@/docs/api/index.html";
    QTest::newRow("else online") << QByteArray("25") << false << false
                                 << "https://docs.oracle.com/en/java/javase/25/docs/api/index.html";
    // Versions up to 8 are written 1.x: from 1.8.0_412 the number in the address is 8, not 1.
    QTest::newRow("Java 8's pages online have the old address")
        << QByteArray("1.8.0_412") << false << false
        << "https://docs.oracle.com/javase/8/docs/api/index.html";
    QTest::newRow("an unknown version: the list of versions")
        << QByteArray("") << false << false << "https://docs.oracle.com/en/java/javase/index.html";
}

void TestJavaApi::pages() {
    QFETCH(QByteArray, version);
    QFETCH(bool, debianPages);
    QFETCH(bool, ownPages);
    QFETCH(QString, page);
    const QString jdk = fakeJdk(home() + "/jdk", version, ownPages);
    if (debianPages)
        test::writeFile(docs() + "/openjdk-17-jre-headless/api/index.html", "<html></html>");
    // Matters for the row with 21.0.2: the folder's name fits that version, but without
    // api/index.html it must be passed over for the JDK's own pages.
    test::writeFile(docs() + "/openjdk-21-jre-headless/README", ""); // no pages in it
    const JavaApi api = javaApi(jdk, docs());
    // replace() changes page itself, so from here on it holds the full path or address.
    QCOMPARE(api.page, page.replace(u'@', jdk).replace(u'%', docs()));
    QCOMPARE(api.local, !page.startsWith("https:"));
    // Without a documentation place only the JDK's own pages are looked for.
    if (debianPages)
        QCOMPARE(javaApi(jdk, QString()).page, jdk + "/docs/api/index.html");
}

void TestJavaApi::environmentInformationNamesThePages_data() {
    QTest::addColumn<bool>("ownPages");
    QTest::addColumn<QString>("line"); // "@" the JDK
    QTest::newRow("installed") << true << "Java API: @/docs/api/index.html";
    QTest::newRow("online, with the package that installs them")
        << false
        << "Java API: https://docs.oracle.com/en/java/javase/21/docs/api/index.html (install the "
           "package openjdk-21-doc for the pages on this machine)";
}

void TestJavaApi::environmentInformationNamesThePages() {
    QFETCH(bool, ownPages);
    QFETCH(QString, line);
    const QString jdk = fakeJdk(home() + "/jdk", "21.0.2", ownPages);
    test::ScriptedPrompter prompter;
    showEnvironmentInformation(jdk, QString(), {}, "Compiles: here", std::nullopt, docs(),
                               prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QVERIFY2(prompter.asked[0].text.endsWith(
                 "Checkstyle: not found (install the package checkstyle)\r\n" +
                 line.replace(u'@', jdk) + "\r\nCompiles: here"),
             qPrintable(prompter.asked[0].text));
}

void TestJavaApi::shiftF1OpensThePages_data() {
    QTest::addColumn<bool>("ownPages");
    QTest::addColumn<QByteArray>("xdgOpen");
    QTest::addColumn<QString>("page");   // "@" the JDK
    QTest::addColumn<QString>("reason"); // empty: opened, no box
    QTest::newRow("the JDK's own pages") << true << QByteArray("exit 0") << "@/docs/api/index.html"
                                         << "";
    // The fake xdg-open ends with status 3, and that number must appear in the reason the box
    // gives.
    QTest::newRow("online, no browser")
        << false << QByteArray("exit 3")
        << "https://docs.oracle.com/en/java/javase/21/docs/api/index.html"
        << "no program to show it was found (xdg-open status 3)";
}

// The chosen JDK is the one the start finds: the only one in the fake JDK place.
void TestJavaApi::shiftF1OpensThePages() {
    QFETCH(bool, ownPages);
    QFETCH(QByteArray, xdgOpen);
    QFETCH(QString, page);
    QFETCH(QString, reason);
    // Must be in place before the key is pressed; it stands in for the desktop's opener and
    // records the arguments of each call.
    const test::FakeProgram opener(home() + "/bin/xdg-open", xdgOpen);
    test::WindowsFixture windows(test::fakeToolPlaces(home() + "/tools"));
    const QString jdk = fakeJdk(home() + "/tools/jvm/fake-jdk", "21.0.2", ownPages);
    windows.prompter.cancel(); // the directory dialog of the first start
    windows.showMain();
    // Forgets what the start asked, so that the counts below cover the help alone.
    windows.prompter.asked.clear();
    QTest::keyClick(windows.main(), Qt::Key_F1, Qt::ShiftModifier);
    page.replace(u'@', jdk);
    // The opener is a process of its own, so its call is waited for. Exactly one call with one
    // argument is expected.
    QTRY_COMPARE(opener.calls(), QList<QStringList>{{page}});
    // Waits until the window has no process left. Checked earlier, the list of boxes could be
    // empty only because the opener had not ended yet.
    QTRY_VERIFY(windows.main()->findChildren<QProcess *>().isEmpty());
    if (reason.isEmpty()) {
        QVERIFY(windows.prompter.asked.isEmpty());
        return;
    }
    QCOMPARE(windows.prompter.asked.size(), 1);
    QCOMPARE(windows.prompter.asked[0].caption, QStringLiteral("Help not available"));
    QCOMPARE(windows.prompter.asked[0].text,
             "Tamso could not open the help at " + page + ": " + reason);
}

// The Shift+F1 test shows a real window, so this needs the full application object.
QTEST_MAIN(TestJavaApi)
#include "test_java_api.moc"
