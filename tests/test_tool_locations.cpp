// Finding the JDK and the editor, and the preferences dialog's two checks.
#include "jdk/jdk_tools.h"
#include "jdk/preferences.h"
#include "jdk/tool_locations.h"
#include "support/file_tree.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace tamso;
using test::ScriptedPrompter;

namespace {

// A JDK's release file entry for test::layOut; without a version it names none.
QString release(const QString &jdk, const QString &version = QString()) {
    // The IMPLEMENTOR line is written in both cases, so release("a") still yields a release file
    // with content, only without a JAVA_VERSION line. release("a", "17.0.10") adds
    // JAVA_VERSION="17.0.10", quoted as a JDK writes it.
    return jdk + "/release = IMPLEMENTOR=\"x\"\n" +
           (version.isEmpty() ? QString() : "JAVA_VERSION=\"" + version + "\"\n");
}

// Both texts are compared whole in preferencesLoops, so the wording and the CR LF breaks have to
// match what the dialog shows.
const char *invalidJdk = "The selected JDK path is not valid.\r\n\r\nPlease select a valid path.";
const char *missingEditor = "The specifed text editor does not exist.\r\n\r\nPlease select a valid "
                            "executable or enter \"xdg-open\" to use the desktop's default editor.";

} // namespace

// Qt Test pairs each xxx() slot with its xxx_data() table and runs it once per row. Files are laid
// out in a temporary folder and dialogs are answered by a ScriptedPrompter, so no row needs an
// installed JDK or editor, or a user at the screen.
class TestToolLocations : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before every row, not just once per test function. Resetting the
    // pointer deletes the previous QTemporaryDir and its files, so a JDK laid out by one row
    // cannot be found by the next.
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void javacPathIsPlainConcatenation();
    void compileArguments_data();
    void compileArguments();
    void jdkFeature_data();
    void jdkFeature();
    void findJdk_data();
    void findJdk();
    void runtimeOfTheJdk_data();
    void runtimeOfTheJdk();
    void releaseJavaVersion_data();
    void releaseJavaVersion();
    void versionNumbers_data();
    void versionNumbers();
    void locateEditor_data();
    void locateEditor();
    void validity_data();
    void validity();
    void locateJdkKeepsOrFinds();
    void locateJdkWarnsAndOffersThePreferences_data();
    void locateJdkWarnsAndOffersThePreferences();
    void preferencesLoops_data();
    void preferencesLoops();

private:
    // Joins with a slash of its own, so relative must not begin with one. Valid only once init()
    // has run.
    QString path(const QString &relative) const { return dir_->path() + u'/' + relative; }
    std::unique_ptr<QTemporaryDir> dir_;
};

// javacPath neither checks nor quotes. An empty JDK yields the absolute path /bin/javac, so a
// result that looks usable does not prove that a JDK was set.
void TestToolLocations::javacPathIsPlainConcatenation() {
    QCOMPARE(javacPath("/usr/lib/jvm/jdk"), QStringLiteral("/usr/lib/jvm/jdk/bin/javac"));
    QCOMPARE(javacPath(""), QStringLiteral("/bin/javac"));
    QCOMPARE(javacPath("/x/hj dir/jdk"), QStringLiteral("/x/hj dir/jdk/bin/javac"));
}

void TestToolLocations::compileArguments_data() {
    QTest::addColumn<bool>("processing");
    QTest::addColumn<int>("feature");
    QTest::addColumn<QStringList>("processingArguments");
    // -processorpath takes the argument after it as its value. The third element must therefore
    // stay an entry of its own, or -sourcepath, which follows in the full command line, would be
    // swallowed as the value.
    QTest::newRow("off") << false << 17 << QStringList{"-proc:none", "-processorpath", ""};
    QTest::newRow("off on 25") << false << 25 << QStringList{"-proc:none", "-processorpath", ""};
    QTest::newRow("on, 17 runs class-path processors by itself") << true << 17 << QStringList{};
    QTest::newRow("on, 22") << true << 22 << QStringList{};
    // From JDK 23 on, javac no longer runs processors found on the class path unless asked to. The
    // rows for 22 and 23 pin both sides of that limit.
    QTest::newRow("on, 23 needs -proc:full") << true << 23 << QStringList{"-proc:full"};
    QTest::newRow("on, 25") << true << 25 << QStringList{"-proc:full"};
    // 0 is what jdkFeature returns when the version cannot be read. It falls below 23, so nothing
    // is added and an older compiler is not handed an option it may reject.
    QTest::newRow("on, feature unknown") << true << 0 << QStringList{};
}

// Each part one argument as it is: blanks, quotes and "lib/*" reach the compiler unchanged.
void TestToolLocations::compileArguments() {
    QFETCH(bool, processing);
    QFETCH(int, feature);
    QFETCH(QStringList, processingArguments);
    QCOMPARE(annotationProcessingArguments(processing, feature), processingArguments);
    const CompileJob job{
        "*.java", "*.java", {"-A.java", "B \"b\".java"}, "/r/a b", {"/r/a b", "/r/lib/*"}};
    const QStringList expected = QStringList{"-encoding", "UTF-8", "-g"} + processingArguments +
                                 QStringList{"-sourcepath",     "/r/a b",  "-classpath",
                                             "/r/a b:/r/lib/*", "-A.java", "B \"b\".java"};
    // The tamso:: prefix is needed here and in the other tests named after the function they
    // check: inside the class the plain name finds the test slot, which hides the free function.
    QCOMPARE(tamso::compileArguments(job, processing, feature), expected);
}

void TestToolLocations::jdkFeature_data() {
    QTest::addColumn<QStringList>("entries"); // laid out as the JDK "jdk"
    QTest::addColumn<int>("feature");
    QTest::newRow("25") << QStringList{release("jdk", "25.0.1")} << 25;
    QTest::newRow("23 early access") << QStringList{release("jdk", "23-ea")} << 23;
    // Old versions start with "1.", and the feature is the number after it: 1.8.0_412 gives 8, not
    // 1.
    QTest::newRow("old style") << QStringList{release("jdk", "1.8.0_412")} << 8;
    QTest::newRow("no version in it") << QStringList{release("jdk")} << 0;
    // A compiler without a release file also gives 0, so callers cannot tell this case from a
    // release file that names no version.
    QTest::newRow("no release file") << QStringList{"jdk/bin/javac*"} << 0;
}

void TestToolLocations::jdkFeature() {
    QFETCH(QStringList, entries);
    QFETCH(int, feature);
    test::layOut(dir_->path(), entries);
    QCOMPARE(tamso::jdkFeature(path("jdk")), feature);
}

void TestToolLocations::findJdk_data() {
    QTest::addColumn<QStringList>("entries"); // laid out below the JDK place
    QTest::addColumn<QStringList>("onPath");  // laid out below the temporary folder
    QTest::addColumn<QString>("found");       // relative to the temporary folder; "" for none

    QTest::newRow("none") << QStringList{} << QStringList{} << "";
    QTest::newRow("one") << QStringList{"jdk-17/bin/javac*"} << QStringList{} << "jvm/jdk-17";
    // With no version to rank by, the names decide: 11 < 17 < 21 in text order, so java-21-openjdk
    // is taken, whatever the order of the entries.
    QTest::newRow("without release files the last in name order wins")
        << QStringList{"java-17-openjdk/bin/javac*", "java-21-openjdk/bin/javac*",
                       "java-11-openjdk/bin/javac*"}
        << QStringList{} << "jvm/java-21-openjdk";
    // The names first differ at '9' against '2'. As text '9' is greater, so update 9 beats update
    // 20.
    QTest::newRow("text order, not version order, without release files")
        << QStringList{"jdk1.6.0_9/bin/javac*", "jdk1.6.0_20/bin/javac*"} << QStringList{}
        << "jvm/jdk1.6.0_9";
    // 'Z' sorts before 'o' by code, which leaves openjdk last. A comparison that ignores case
    // would put Zulu last and fail this row.
    QTest::newRow("byte order: capitals first")
        << QStringList{"openjdk/bin/javac*", "Zulu/bin/javac*"} << QStringList{} << "jvm/openjdk";
    QTest::newRow("without a compiler skipped")
        << QStringList{"a-jdk/bin/javac*", "z-jre/bin/java"} << QStringList{} << "jvm/a-jdk";
    QTest::newRow("a file in the place skipped")
        << QStringList{"jdk/bin/javac*", "zz-file"} << QStringList{} << "jvm/jdk";
    QTest::newRow("javac that is a directory skipped")
        << QStringList{"jdk/bin/javac*", "zz/bin/javac/"} << QStringList{} << "jvm/jdk";
    // 21.0.5 reads as {21, 0, 5} and 1.8.0_412 as {8, 0, 412}, so 21 wins. By name java-8 would be
    // last, since '8' is greater than '2'.
    QTest::newRow("newest release, not the last name")
        << QStringList{"java-21-openjdk-amd64/bin/javac*",
                       release("java-21-openjdk-amd64", "21.0.5"),
                       "java-8-openjdk-amd64/bin/javac*",
                       release("java-8-openjdk-amd64", "1.8.0_412")}
        << QStringList{} << "jvm/java-21-openjdk-amd64";
    // {17, 0, 10} is above {17, 0, 9}, though as text "17.0.9" is the greater. b is also the last
    // name, so only a numeric comparison can yield a.
    QTest::newRow("versions compare as numbers")
        << QStringList{"a/bin/javac*", release("a", "17.0.10"), "b/bin/javac*",
                       release("b", "17.0.9")}
        << QStringList{} << "jvm/a";
    QTest::newRow("a release file wins over names without one")
        << QStringList{"temurin-25/bin/javac*", release("temurin-25", "25.0.3"), "zulu/bin/javac*"}
        << QStringList{} << "jvm/temurin-25";
    // If any release file ranked a JDK higher, a would win here. Without a version both rank the
    // same and the name decides for b.
    QTest::newRow("a release file without JAVA_VERSION counts as none")
        << QStringList{"a/bin/javac*", release("a"), "b/bin/javac*"} << QStringList{} << "jvm/b";
    // After the common "java-1" the names go on with '7' and '.'. The dot has the smaller code, so
    // java-17 comes last and wins the tie.
    QTest::newRow("equal versions: the last name")
        << QStringList{"java-17/bin/javac*", release("java-17", "17.0.2"), "java-1.17.0/bin/javac*",
                       release("java-1.17.0", "17.0.2")}
        << QStringList{} << "jvm/java-17";
    // The links run path/javac, alternatives/javac, jvm/java-17/bin/javac. The JDK is the folder
    // above bin at the end of that chain, and it is preferred even though java-25 is newer.
    QTest::newRow("javac on PATH wins, through its links")
        << QStringList{"java-17/bin/javac*", release("java-17", "17.0.2"), "java-25/bin/javac*",
                       release("java-25", "25.0.1")}
        << QStringList{"alternatives/javac -> ../jvm/java-17/bin/javac",
                       "path/javac -> ../alternatives/javac"}
        << "jvm/java-17";
    QTest::newRow("javac on PATH outside the JDK place")
        << QStringList{"java-25/bin/javac*"} << QStringList{"path/javac -> ../opt/jdk/bin/javac"}
        << "opt/jdk";
    // This link ends at opt/tools/javac, which is not in a bin folder, so no JDK folder can be
    // derived from it and the search goes on in the JDK place.
    QTest::newRow("javac on PATH that is no JDK's")
        << QStringList{"java-25/bin/javac*"} << QStringList{"path/javac -> ../opt/tools/javac"}
        << "jvm/java-25";
}

void TestToolLocations::findJdk() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, onPath);
    QFETCH(QString, found);
    // PATH belongs to the whole process. It is put back before the first QCOMPARE because a
    // failing one returns from the function at once and would leave the later tests with the
    // changed PATH.
    const QByteArray originalPath = qgetenv("PATH");
    test::layOut(path("jvm"), entries);
    // "path/" is created in every row so that PATH names a real folder, empty or not. The two
    // compilers below opt exist every time as well, but can be reached only through a link from
    // onPath.
    test::layOut(dir_->path(),
                 QStringList{"path/", "opt/jdk/bin/javac*", "opt/tools/javac*"} + onPath);
    qputenv("PATH", path("path").toUtf8());
    // The second argument is the command to look up on PATH. The third call leaves it out and so
    // searches only the JDK place.
    const QString result = tamso::findJdk(path("jvm"), "javac");
    const QString missing = tamso::findJdk(path("missing"), "javac");
    const QString withoutSystemChoice = tamso::findJdk(path("jvm"));
    qputenv("PATH", originalPath);
    QCOMPARE(result, found.isEmpty() ? QString() : path(found));
    // With a javac on PATH these two would differ by design: the missing place would still give
    // the PATH's JDK, and the call without a command would ignore it.
    if (onPath.isEmpty()) {
        QCOMPARE(missing, QString());
        QCOMPARE(withoutSystemChoice, result);
    }
}

void TestToolLocations::runtimeOfTheJdk_data() {
    QTest::addColumn<QString>("jdk"); // relative; "" for the empty text
    QTest::addColumn<bool>("javaOnPath");
    QTest::addColumn<QString>("runtime"); // "@/" the temporary folder
    QTest::addColumn<int>("feature");
    QTest::newRow("the JDK's own") << "jdk" << true << "@/jdk/bin/java" << 25;
    // "bare" has a compiler but no bin/java. The link itself is returned, not its target, yet the
    // feature is 17, which stands only in old/release: runtimeFeature has to follow the link to
    // find it.
    QTest::newRow("a JDK without a runtime: java from PATH")
        << "bare" << true << "@/path/java" << 17;
    QTest::newRow("no JDK: java from PATH") << "" << true << "@/path/java" << 17;
    // "gone" is never laid out and PATH holds no java, so the plain command name is left, with
    // feature 0 because no release file belongs to it.
    QTest::newRow("nothing: the bare word") << "gone" << false << "java" << 0;
}

void TestToolLocations::runtimeOfTheJdk() {
    QFETCH(QString, jdk);
    QFETCH(bool, javaOnPath);
    QFETCH(QString, runtime);
    QFETCH(int, feature);
    test::layOut(dir_->path(), {"jdk/bin/javac", "jdk/bin/java*", "bare/bin/javac", "old/bin/java*",
                                release("jdk", "25.0.3"), release("old", "17.0.2"), "path/"});
    if (javaOnPath)
        test::layOut(dir_->path(), {"path/java -> ../old/bin/java"});
    // Both calls run while PATH is replaced, so a java installed on the machine cannot change the
    // outcome. As in findJdk, PATH is restored before anything is compared.
    const QByteArray original = qgetenv("PATH");
    qputenv("PATH", path("path").toUtf8());
    const QString chosen = runtimeFor(jdk.isEmpty() ? QString() : path(jdk));
    const int chosenFeature = runtimeFeature(chosen);
    qputenv("PATH", original);
    runtime.replace("@/", dir_->path() + u'/');
    QCOMPARE(chosen, runtime);
    QCOMPARE(chosenFeature, feature);
}

void TestToolLocations::releaseJavaVersion_data() {
    QTest::addColumn<QByteArray>("release");
    QTest::addColumn<QString>("version");
    QTest::newRow("quoted, among other lines")
        << QByteArray(
               "IMPLEMENTOR=\"Eclipse Adoptium\"\nJAVA_VERSION=\"25.0.3\"\nOS_ARCH=\"x86_64\"\n")
        << "25.0.3";
    // JAVA_VERSION is a prefix of JAVA_VERSION_DATE. The key has to match up to the equals sign,
    // or the date would be returned as the version.
    QTest::newRow("a longer key first") << QByteArray("JAVA_VERSION_DATE=\"2025-04-15\"\n"
                                                      "JAVA_VERSION=\"17.0.15\"\n")
                                        << "17.0.15";
    // The CR stays at the end of a line split at LF, so it has to go before the closing quote can
    // be recognised.
    QTest::newRow("CR LF lines") << QByteArray("JAVA_VERSION=\"21.0.5\"\r\nOS_NAME=\"Linux\"\r\n")
                                 << "21.0.5";
    QTest::newRow("unquoted, CR LF") << QByteArray("JAVA_VERSION=1.8.0_412\r\n") << "1.8.0_412";
    QTest::newRow("last line without a break") << QByteArray("JAVA_VERSION=\"26-ea\"") << "26-ea";
    QTest::newRow("the first of two")
        << QByteArray("JAVA_VERSION=\"11\"\nJAVA_VERSION=\"17\"\n") << "11";
    QTest::newRow("indented: no key") << QByteArray("  JAVA_VERSION=\"17\"\n") << "";
    QTest::newRow("no key") << QByteArray("IMPLEMENTOR=\"x\"\n") << "";
}

void TestToolLocations::releaseJavaVersion() {
    QFETCH(QByteArray, release);
    QFETCH(QString, version);
    test::writeFile(path("jdk/release"), release);
    QCOMPARE(tamso::releaseJavaVersion(path("jdk")), version);
}

void TestToolLocations::versionNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("modern") << "25.0.3" << QList<int>{25, 0, 3};
    QTest::newRow("four parts") << "17.0.21.1" << QList<int>{17, 0, 21, 1};
    // The leading 1 is dropped and the underscore separates like a dot. This lets findJdk rank a
    // 1.8 release as 8, directly against 17 or 21.
    QTest::newRow("old style") << "1.8.0_412" << QList<int>{8, 0, 412};
    // Reading ends at the first part that is no number, so "26-ea" compares as plain 26.
    QTest::newRow("early access") << "26-ea" << QList<int>{26};
    QTest::newRow("feature alone") << "21" << QList<int>{21};
    QTest::newRow("empty") << "" << QList<int>{};
    QTest::newRow("not a version") << "abc" << QList<int>{};
    // U+0663 is a digit to Unicode, and so to QChar::isDigit, but not an ASCII one. The list must
    // be empty: the 17 behind it is not picked up either.
    QTest::newRow("a digit of another script first") << "\u0663"
                                                        "17"
                                                     << QList<int>{};
}

void TestToolLocations::versionNumbers() {
    QFETCH(QString, text);
    QFETCH(QList<int>, numbers);
    QCOMPARE(tamso::versionNumbers(text), numbers);
}

void TestToolLocations::locateEditor_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("result"); // "@/" stands for the temporary folder

    QTest::newRow("a stored existing file stays")
        << QStringList{"bin/geany", "opt/myedit"} << "@/opt/myedit"
        << "@/opt/myedit";
    // Preference follows the candidate list geany, gedit, kate in locateEditor(), not the order of
    // installation: gedit is laid out first here, yet geany is chosen.
    QTest::newRow("the first candidate wins") << QStringList{"bin/gedit", "bin/geany"} << ""
                                              << "@/bin/geany";
    QTest::newRow("later candidate when the first is missing") << QStringList{"bin/kate"} << ""
                                                               << "@/bin/kate";
    // A stored "xdg-open" does not count as the user's choice to be kept. It is given up as soon
    // as a candidate is found.
    QTest::newRow("the fall-back word is replaced by a new editor")
        << QStringList{"bin/kate"} << "xdg-open"
        << "@/bin/kate";
    QTest::newRow("nothing installed") << QStringList{} << "@/gone"
                                       << "xdg-open";
    QTest::newRow("a directory is no editor") << QStringList{"bin/geany/"} << ""
                                              << "xdg-open";
}

void TestToolLocations::locateEditor() {
    QFETCH(QStringList, installed);
    QFETCH(QString, stored);
    QFETCH(QString, result);
    QDir().mkpath(path("bin"));
    test::layOut(dir_->path(), installed);
    // The second member is the folder searched for editors, the third their names in order of
    // preference. The JDK place is not created, as this search has no need of it.
    const ToolPlaces places{path("jvm"), path("bin"), {"geany", "gedit", "kate"}, {}};
    stored.replace("@/", dir_->path() + "/");
    result.replace("@/", dir_->path() + "/");
    QCOMPARE(tamso::locateEditor(stored, places), result);
}

void TestToolLocations::validity_data() {
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<bool>("jdkValid");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<bool>("editorValid");
    QTest::newRow("real files") << "@/jdk" << true << "@/jdk/bin/javac" << true;
    // A trailing slash on the JDK path does no harm, since "jdk//bin/javac" names the same file.
    QTest::newRow("the fall-back word, exactly") << "@/jdk/" << true << "xdg-open" << true;
    QTest::newRow("the word in capitals") << "@/none" << false << "XDG-OPEN" << false;
    QTest::newRow("the word with a blank") << "" << false << "xdg-open " << false;
    // jdk/bin fails as a JDK because there is no jdk/bin/bin/javac below it, and a folder does not
    // pass for an editor merely by existing.
    QTest::newRow("a directory") << "@/jdk/bin" << false << "@/jdk" << false;
}

void TestToolLocations::validity() {
    QFETCH(QString, jdk);
    QFETCH(bool, jdkValid);
    QFETCH(QString, editor);
    QFETCH(bool, editorValid);
    test::layOut(dir_->path(), {"jdk/bin/javac"});
    jdk.replace("@/", dir_->path() + "/");
    editor.replace("@/", dir_->path() + "/");
    QCOMPARE(jdkPathValid(jdk), jdkValid);
    QCOMPARE(tamso::editorValid(editor), editorValid);
}

void TestToolLocations::locateJdkKeepsOrFinds() {
    // "own" lies outside the JDK place, so keeping it cannot be confused with finding it again.
    // Between a and b, without release files, the last name wins.
    test::layOut(dir_->path(), {"jvm/a/bin/javac", "jvm/b/bin/javac", "own/bin/javac"});
    const ToolPlaces places{path("jvm"), path("bin"), {}, {}};
    ScriptedPrompter prompter;
    WorkspaceState state;
    state.jdkPath = path("own");
    locateJdk(state, places, prompter);
    QCOMPARE(state.jdkPath, path("own"));
    state.jdkPath = path("gone");
    locateJdk(state, places, prompter);
    QCOMPARE(state.jdkPath, path("jvm/b"));
    state.jdkPath.clear();
    locateJdk(state, places, prompter);
    QCOMPARE(state.jdkPath, path("jvm/b"));
    // One check covers all three calls: neither keeping a valid path nor replacing a missing or
    // empty one may bother the user.
    QVERIFY(prompter.asked.isEmpty());
}

void TestToolLocations::locateJdkWarnsAndOffersThePreferences_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancelled") << false;
    QTest::newRow("a JDK set by hand") << true;
}

void TestToolLocations::locateJdkWarnsAndOffersThePreferences() {
    QFETCH(bool, confirm);
    // The JDK place exists but is empty, so the search fails and the warning has to appear. The
    // JDK in "manual" lies outside it and is reached only through the preferences.
    QDir().mkpath(path("jvm"));
    test::layOut(dir_->path(), {"manual/bin/javac"});
    ScriptedPrompter prompter;
    prompter.answer(BoxAnswer::Ok);
    // Only the JDK field is changed. The return value stands for the button: true for OK, false
    // for Cancel.
    prompter.answerPreferences([&](PreferenceFields &fields) {
        fields.jdkDirectory = path("manual");
        return confirm;
    });
    WorkspaceState state;
    state.jdkPath = path("gone");
    // A valid editor keeps the preferences from adding an editor error box, which would raise the
    // count of two below.
    state.editorPath = QStringLiteral("xdg-open");
    locateJdk(state, {path("jvm"), path("bin"), {}, {}}, prompter);
    QCOMPARE(prompter.asked.size(), 2);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Warning);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("Tamso: Invalid or unspecified JDK"));
    QCOMPARE(prompter.asked[0].text,
             QStringLiteral("The path to the Java Development Kit (JDK) is either not set or is "
                            "not valid.\r\n\r\nYou must install a JDK to use Tamso. Install a JDK "
                            "and restart Tamso.\r\n\r\nIf you have installed a JDK but still see "
                            "this message, then set the path to the JDK in the next window."));
    QCOMPARE(prompter.asked[1].what, QStringLiteral("preferences"));
    // Cancelling leaves the JDK place itself in the state, not the old "gone": a failed search
    // stores the place, and the cancelled dialog adopts nothing over it.
    QCOMPARE(state.jdkPath, confirm ? path("manual") : path("jvm"));
}

// Each step: the fields the user leaves and whether OK is pressed; then the boxes seen.
void TestToolLocations::preferencesLoops_data() {
    QTest::addColumn<QStringList>("steps"); // jdk|editor|ok, with "@/" the temporary folder
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("jdk"); // what is adopted in the end
    QTest::addColumn<QString>("editor");

    QTest::newRow("cancel at once adopts nothing, checks nothing")
        << QStringList{"@/none|@/none|cancel"} << QStringList{} << "@/old"
        << "@/oldedit";
    QTest::newRow("valid at once") << QStringList{"@/jdk|xdg-open|ok"} << QStringList{} << "@/jdk"
                                   << "xdg-open";
    QTest::newRow("invalid JDK, then cancel")
        << QStringList{"@/none|xdg-open|ok", "@/none|xdg-open|cancel"}
        << QStringList{"Invalid JDK path"} << "@/old"
        << "@/oldedit";
    // In the first step both values are invalid, but only the JDK is reported, as it is checked
    // first. The editor gets its box in the next round, once the JDK passes.
    QTest::newRow("JDK first, then the editor")
        << QStringList{"@/none|@/none|ok", "@/jdk|@/none|ok", "@/jdk|@/editor|ok"}
        << QStringList{"Invalid JDK path", "Editor does not exist"} << "@/jdk"
        << "@/editor";
    // Passing once is not enough. The JDK was valid in the first round, but every OK has to check
    // both values afresh, since the user can edit either field whenever the dialog is shown again.
    QTest::newRow("a JDK made invalid while shown again for the editor is checked, then cancel")
        << QStringList{"@/jdk|@/none|ok", "@/none|xdg-open|ok", "@/none|xdg-open|cancel"}
        << QStringList{"Editor does not exist", "Invalid JDK path"} << "@/old"
        << "@/oldedit";
    QTest::newRow("a JDK made invalid while shown again for the editor, then corrected")
        << QStringList{"@/jdk|@/none|ok", "@/none|xdg-open|ok", "@/jdk|xdg-open|ok"}
        << QStringList{"Editor does not exist", "Invalid JDK path"} << "@/jdk"
        << "xdg-open";
    QTest::newRow("an editor made invalid while shown again for the JDK is checked")
        << QStringList{"@/none|@/editor|ok", "@/jdk|@/none|ok", "@/jdk|@/editor|ok"}
        << QStringList{"Invalid JDK path", "Editor does not exist"} << "@/jdk"
        << "@/editor";
    QTest::newRow("values adopted as typed")
        << QStringList{"@/jdk/|@/editor|ok"} << QStringList{} << "@/jdk/"
        << "@/editor";
}

void TestToolLocations::preferencesLoops() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, boxes);
    QFETCH(QString, jdk);
    QFETCH(QString, editor);
    // "old" and "oldedit", the starting values below, are not created. The rows ending in cancel
    // thus show that invalid old values are kept without a check.
    test::layOut(dir_->path(), {"jdk/bin/javac", "editor"});
    const QString root = dir_->path() + "/";
    ScriptedPrompter prompter;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QStringList parts = QString(steps[i]).replace("@/", root).split(u'|');
        // Every step after the first is reached through an error box, so its Ok is queued ahead of
        // that step's dialog. Three steps give dialog, box, dialog, box, dialog.
        if (i > 0)
            prompter.answer(BoxAnswer::Ok);
        // parts is captured by value because the function runs later, inside showPreferences, when
        // this loop's variable is gone.
        prompter.answerPreferences([parts](PreferenceFields &fields) {
            fields = {parts[0], parts[1]};
            return parts[2] == "ok";
        });
    }
    WorkspaceState state;
    state.jdkPath = root + "old";
    state.editorPath = root + "oldedit";
    showPreferences(state, prompter);

    QStringList seen;
    for (const test::Asked &asked : prompter.asked) {
        // The prompter also records each showing of the preferences. Only the message boxes are
        // compared with the expected captions.
        if (asked.what != "message")
            continue;
        seen.append(asked.caption);
        QCOMPARE(asked.kind, BoxKind::Error);
        QCOMPARE(asked.text, QString::fromUtf8(
                                 asked.caption == "Invalid JDK path" ? invalidJdk : missingEditor));
    }
    QCOMPARE(seen, boxes);
    // The first thing asked is the dialog itself, even with invalid values in the state: nothing
    // is checked before the first OK.
    QCOMPARE(prompter.asked.front().fields.jdkDirectory, root + "old"); // offered as they were
    QCOMPARE(prompter.asked.front().fields.editor, root + "oldedit");
    QCOMPARE(state.jdkPath, jdk.replace("@/", root));
    QCOMPARE(state.editorPath, editor.replace("@/", root));
}

QTEST_GUILESS_MAIN(TestToolLocations)
#include "test_tool_locations.moc"
