// The debugger's session with its real helper against real programs under JDK 17 and 25, run in
// a stand-in terminal that gives them their input; and against helpers that fail.
#include "debug/debug_frames.h"
#include "debug/debug_session.h"
#include "debug/spare_debug_helper.h"
#include "jdk/jdk_tools.h"
#include "process/terminal_run.h"
#include "support/fake_program.h"
#include "support/process_table.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace tamso;
using test::childrenWith;
using test::commandLineOf;
using test::processesWith;
using test::ScriptedPrompter;

namespace {

// The bound holds for one wait, not for a whole test, and compile() gives javac the same. A wait
// returns as soon as its condition is true, so a large value costs time only when something fails.
constexpr int eventWaitMs = 60000; // a JVM's start and attach on a busy machine

// compile() runs the real javac below these folders and jdks() makes a row of each, so the tests
// need both JDKs installed at exactly these paths.
const QString jdk17 = QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64");
const QString jdk25 = QStringLiteral("/usr/lib/jvm/temurin-25-jdk-amd64");

// A terminal that reads the usual option forms and runs its command with `input` as its standard
// input, its output and exit status into `log`.
QByteArray fakeTerminal(const QString &log, const QString &input) {
    // The loop drops a terminal's own options until -e, -x or -- marks the command: from "-T title
    // -e java Calc" it shifts two words, then one, and leaves "java Calc". Quoting "$@" keeps
    // arguments with spaces whole. The EXIT line is written after the command ends, so tests take
    // it as the sign that the output is complete. The two paths stand in single quotes and so must
    // contain none themselves.
    return "#!/bin/sh\n"
           "while [ $# -gt 0 ]; do case \"$1\" in -e|-x|--) shift; break;; -T|-t|--title) shift 2;;"
           " -*) shift;; *) break;; esac; done\n"
           "\"$@\" <'" +
           input.toUtf8() + "' >>'" + log.toUtf8() + "' 2>&1; echo \"EXIT: $?\" >>'" +
           log.toUtf8() + "'\n";
}

// Waits until `spy` has seen `count` signals, or the bound passes.
bool waitFor(QSignalSpy &spy, qsizetype count = 1) {
    // The count is of signals since the spy was made, not of new ones, so the second stop is
    // awaited with 2 even after the first was seen. qWaitFor runs the event loop meanwhile, which
    // lets the session receive what its helper sends.
    return QTest::qWaitFor([&] { return spy.size() >= count; }, eventWaitMs);
}

// Gone, or a zombie that ended and waits for its parent.
bool ended(const QString &pid) {
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // The state letter follows the process name, which stands in parentheses and may itself
    // contain one, hence the search from the end. In "123 (java) Z 1" the last ')' is at index 9,
    // and the letter at 11 is the Z of a zombie.
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

// The processes must have ended together at one look, not one after the other. An empty list
// passes at once, so the callers check first that they found processes.
bool allEnded(const QStringList &pids) {
    return QTest::qWaitFor(
        [&] {
            return std::all_of(pids.begin(), pids.end(), [](const QString &p) { return ended(p); });
        },
        eventWaitMs);
}

// Where the link `path` leads, as the kernel says: "pipe:[N]" for a pipe.
QString linkTarget(const QString &path) {
    char target[256];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    // readlink() writes no terminating zero, so its result serves as the length. A failure, as for
    // a descriptor closed in the meantime, gives an empty string, which equals no pipe's name.
    return n > 0 ? QString::fromLocal8Bit(target, n) : QString();
}

// Every process that holds `pipe` open, but for this one.
QStringList holdersOf(const QString &pipe) {
    QStringList holders;
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Names in /proc that are not numbers convert to 0 and drop out here. This process is left
        // out because it rightly holds the end of the pipe that it writes to.
        if (pid.toInt() <= 0 || pid.toInt() == getpid())
            continue;
        const QString fds = "/proc/" + pid + "/fd";
        // QDir::System is needed to list links whose target is no plain file or folder, as a
        // pipe's. Both ends of a pipe show the same "pipe:[N]", so a process that holds either end
        // is found.
        for (const QString &fd : QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot))
            if (linkTarget(fds + u'/' + fd) == pipe && !holders.contains(pid))
                holders.append(pid);
    }
    return holders;
}

// Gives the first row of that name, or null if there is none. The pointer leads into the list's
// own elements and is no copy.
const DebugVariable *row(const QList<DebugVariable> &rows, const QString &name) {
    for (const DebugVariable &variable : rows)
        if (variable.name == name)
            return &variable;
    return nullptr;
}

} // namespace

// What a session said, in order.
struct Said {
    // Make it after the session and before start(): a spy records from its construction on, and a
    // signal sent earlier would be missing. The spies keep their records in order, so index 2 of
    // `stopped` is the third stop of the run.
    explicit Said(DebugSession &session)
        : running(&session, &DebugSession::running), stopped(&session, &DebugSession::stopped),
          frames(&session, &DebugSession::framesArrived),
          variables(&session, &DebugSession::variablesArrived),
          children(&session, &DebugSession::childrenArrived),
          threads(&session, &DebugSession::threadsArrived),
          moved(&session, &DebugSession::breakpointMoved), ended(&session, &DebugSession::ended),
          failed(&session, &DebugSession::failed),
          problems(&session, &DebugSession::problemReported) {}
    QSignalSpy running, stopped, frames, variables, children, threads, moved, ended, failed,
        problems;

    // The stop must have arrived already, so a waitFor() with a count of at least i + 1 comes
    // first.
    DebugStop stop(qsizetype i) const { return stopped.at(i).at(0).value<DebugStop>(); }
    // The rows are the signal's third argument; its first is the id of the thread they belong to.
    QList<DebugVariable> variablesAt(qsizetype i) const {
        return variables.at(i).at(2).value<QList<DebugVariable>>();
    }
};

// Qt Test finds the slots by name: initTestCase() runs once, then for each test its _data() slot
// makes the rows, and init(), the test and cleanup() run for each row. Every row therefore has its
// own folder, input and log, and a new test with rows needs its _data() twin declared here.
class TestDebugSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stepsThroughAPackagedClass_data() { jdks(); }
    void stepsThroughAPackagedClass();
    void readsInputWhileStopped_data() { jdks(); }
    void readsInputWhileStopped();
    void twoThreads_data() { jdks(); }
    void twoThreads();
    void uncaughtException_data() { jdks(); }
    void uncaughtException();
    void deferredBreakpoint_data() { jdks(); }
    void deferredBreakpoint();
    void stopEndsProgramAndHelper_data() { jdks(); }
    void stopEndsProgramAndHelper();
    void helperInputStaysPrivate();
    void killedTamsoLeavesNothing();
    void aSpareHelperServesTheNextRun();
    void noSpareForAJdkWithoutItsRuntime();
    void brokenHelpers_data();
    void brokenHelpers();
    void refusedStarts_data();
    void refusedStarts();

private:
    void jdks();
    QString log() const { return dir_->filePath("terminal.log"); }
    QString runtimeDir() const { return dir_->filePath("runtime/tamso"); }
    QString compile(const QString &folder, const QStringList &sources, const QString &jdk);
    // Call it before start(): the terminal's script opens this file as the program's standard
    // input when it runs the command.
    void give(const QByteArray &input) { test::writeFile(dir_->filePath("input"), input); }
    // Asks for a plain run with the real helper. A test that wants arguments or a spare helper
    // sets them on the returned value before it starts the session.
    DebugRequest request(const QString &classFile, const QString &jdk) const {
        return {classFile, {}, jdk, {root_, {}}, TAMSO_DEBUGGER_JAR};
    }
    // A pointer, so that init() can make a new folder for each row and cleanup() can delete it at
    // a chosen moment, after the terminal's script has finished.
    std::unique_ptr<QTemporaryDir> dir_;
    QString root_;
    // The environment as it was before the first test. init() puts its own folder in front of this
    // PATH, not of the current one, so the folders of earlier rows do not pile up.
    QByteArray path_, runtime_;
};

void TestDebugSession::initTestCase() {
    // A spy stores a signal's arguments as QVariant, for which Qt's meta type system must know
    // their types; they are registered before the first Said is made.
    qRegisterMetaType<DebugStop>();
    qRegisterMetaType<QList<DebugFrame>>();
    qRegisterMetaType<QList<DebugVariable>>();
    qRegisterMetaType<QList<DebugThread>>();
    path_ = qgetenv("PATH");
    runtime_ = qgetenv("XDG_RUNTIME_DIR");
}

void TestDebugSession::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // The space and the single quotes in the name are there on purpose: a path passed on without
    // proper quoting, to the terminal or in a command line, would make the tests fail.
    root_ = QFileInfo(dir_->filePath("course 'one'")).absoluteFilePath();
    QDir().mkpath(root_);
    QDir().mkpath(dir_->filePath("runtime"));
    // The XDG rules want the runtime folder open to its owner alone. The tests look in tamso below
    // it for what a run leaves behind.
    QFile::setPermissions(dir_->filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir_->filePath("runtime").toUtf8());
    // The file must exist even for programs that read nothing, since the shell does not run a
    // command whose input redirection fails.
    give("");
    test::writeProgram(dir_->filePath("bin/x-terminal-emulator"),
                       fakeTerminal(log(), dir_->filePath("input")));
    qputenv("PATH", dir_->filePath("bin").toUtf8() + ":" + path_);
}

void TestDebugSession::cleanup() {
    // A session ended or gone ends its run: the terminal's script is done with the folder.
    if (QFile::exists(log()))
        QVERIFY(
            QTest::qWaitFor([&] { return test::readFile(log()).contains("EXIT: "); }, eventWaitMs));
    qputenv("PATH", path_);
    qputenv("XDG_RUNTIME_DIR", runtime_);
    dir_.reset();
}

// Serves as the body of several _data() slots, so each of those tests runs twice and fetches its
// JDK from the "jdk" column.
void TestDebugSession::jdks() {
    QTest::addColumn<QString>("jdk");
    QTest::newRow("JDK 17") << jdk17;
    QTest::newRow("JDK 25") << jdk25;
}

// Writes each "PATH=TEXT" below the root and compiles them with -g in `folder`, the package
// root; the first one's class file.
QString TestDebugSession::compile(const QString &folder, const QStringList &sources,
                                  const QString &jdk) {
    QStringList names;
    for (const QString &source : sources) {
        // The split is at the first '=' alone. section(u'=', 1) takes everything after it, further
        // equal signs included, so "Calc.java=...int r = ..." gives the name Calc.java and an
        // unharmed source.
        const QString name = source.section(u'=', 0, 0);
        test::writeFile(root_ + u'/' + folder + u'/' + name, source.section(u'=', 1).toUtf8());
        names.append(name);
    }
    QProcess javac;
    javac.setWorkingDirectory(root_ + u'/' + folder);
    javac.setProcessChannelMode(QProcess::MergedChannels);
    // Without -g, javac leaves out the table of local variables, and the tests could not find
    // names such as "a" or "result". The sources are named relative to the working folder and
    // there is no -d, so each class file lands beside its source.
    javac.start(jdk + "/bin/javac", QStringList{"-g"} + names);
    // A failed compile is only reported, with the compiler's errors thanks to the merged channels.
    // The path is returned all the same, and the test fails later, where it needs the class.
    if (!javac.waitForFinished(eventWaitMs) || javac.exitCode() != 0)
        qWarning("javac: %s", javac.readAll().constData());
    // The five characters cut off are ".java": calc/Calc.java becomes calc/Calc.class. The class
    // to run must therefore be the first source in the list.
    return root_ + u'/' + folder + u'/' + names[0].chopped(5) + ".class";
}

const QString calcSource = QStringLiteral("Calc.java=package calc;\n"                      // 1
                                          "\n"                                             // 2
                                          "public class Calc {\n"                          // 3
                                          "    private int total;\n"                       // 4
                                          "\n"                                             // 5
                                          "    int divide(int a, int b) {\n"               // 6
                                          "        int result = a / b;\n"                  // 7
                                          "        total += result;\n"                     // 8
                                          "        return Helper.twice(result);\n"         // 9
                                          "    }\n"                                        // 10
                                          "\n"                                             // 11
                                          "    public static void main(String[] args) {\n" // 12
                                          "        Calc calc = new Calc();\n"              // 13
                                          "        // the division\n"                      // 14
                                          "        int r = calc.divide(12, 4);\n"          // 15
                                          "        System.out.println(\"r=\" + r);\n"      // 16
                                          "    }\n"                                        // 17
                                          "}\n");
const QString helperSource = QStringLiteral("Helper.java=package calc;\n"
                                            "class Helper {\n"
                                            "    static int twice(int n) {\n"
                                            "        return 2 * n;\n" // 4
                                            "    }\n"
                                            "}\n");

// A class in a package below a week's folder: the entry stop, a breakpoint moved off a comment,
// the variables and a field, steps over, into another class and out again, the end.
void TestDebugSession::stepsThroughAPackagedClass() {
    QFETCH(QString, jdk);
    const QString classFile = compile("week3", {"calc/" + calcSource, "calc/" + helperSource}, jdk);
    // Breakpoints are set and frames compared by canonical path, so a temporary folder reached
    // through a link makes no difference. The call gives an empty string for a missing file, so it
    // has to follow compile().
    const QString source = QFileInfo(root_ + "/week3/calc/Calc.java").canonicalFilePath();
    Breakpoints breakpoints;
    DebugSession session(breakpoints);
    Said said(session);
    ScriptedPrompter prompter;
    QVERIFY(session.start(request(classFile, jdk), prompter));
    QVERIFY(prompter.asked.isEmpty());
    QVERIFY(session.isActive());
    QCOMPARE(session.className(), QStringLiteral("calc.Calc"));

    QVERIFY(waitFor(said.stopped));
    // With no breakpoint set the run stops at main's first line with code, here 13. sourcePath is
    // relative to the package root, while sourceFile is the full path of the source found in the
    // project.
    DebugStop stop = said.stop(0);
    QCOMPARE(stop.reason, QStringLiteral("entry"));
    QCOMPARE(stop.frames.size(), 1);
    QCOMPARE(stop.frames[0].className, QStringLiteral("calc.Calc"));
    QCOMPARE(stop.frames[0].method, QStringLiteral("main(String[])"));
    QCOMPARE(stop.frames[0].sourcePath, QStringLiteral("calc/Calc.java"));
    QCOMPARE(stop.frames[0].sourceFile, source);
    QCOMPARE(stop.frames[0].line, 13);
    QVERIFY(stop.frames[0].own);

    session.toggleBreakpoint(source, 14); // a comment: the next line with code
    QVERIFY(waitFor(said.moved));
    // The signal carries the file, the line asked for and the line taken instead. The shared
    // Breakpoints follow the move: they now hold 15 and no longer 14.
    QCOMPARE(said.moved.at(0), (QVariantList{source, 14, 15}));
    QCOMPARE(breakpoints.lines(source), QList<int>{15});
    session.toggleBreakpoint(source, 7);
    session.resume();
    QVERIFY(waitFor(said.stopped, 2));
    QCOMPARE(said.stop(1).reason, QStringLiteral("breakpoint"));
    QCOMPARE(said.stop(1).frames[0].line, 15);
    QVERIFY(said.running.size() >= 1);

    session.resume();
    QVERIFY(waitFor(said.stopped, 3));
    stop = said.stop(2);
    QCOMPARE(stop.frames[0].method, QStringLiteral("divide(int, int)"));
    QCOMPARE(stop.frames[0].line, 7);
    // Frame 0 is the method that stopped and frame 1 its caller, still at the line of the call.
    QCOMPARE(stop.frames[1].line, 15);
    // The answer comes later as a signal that names its thread. The second argument picks the
    // frame, 0 being the one where the thread stopped.
    session.requestVariables(stop.threadId, 0);
    QVERIFY(waitFor(said.variables));
    QCOMPARE(said.variables.at(0).at(0).toLongLong(), stop.threadId);
    QList<DebugVariable> rows = said.variablesAt(0);
    QStringList names;
    for (const DebugVariable &variable : rows)
        names.append(variable.name);
    QCOMPARE(names, (QStringList{"a", "b", "this"})); // result is not assigned yet
    QCOMPARE(rows[0].value, QStringLiteral("12"));
    QCOMPARE(rows[0].type, QStringLiteral("int"));
    QCOMPARE(rows[1].value, QStringLiteral("4"));
    QCOMPARE(rows[2].type, QStringLiteral("calc.Calc"));
    // A value that is an object has an id other than 0, with which its fields can be asked for.
    // `children` says how many there are: Calc has the one field, total.
    QVERIFY(rows[2].objectId != 0);
    QCOMPARE(rows[2].children, 1);
    session.requestChildren(rows[2].objectId, 0, 100);
    QVERIFY(waitFor(said.children));
    const auto fields = said.children.at(0).at(2).value<QList<DebugVariable>>();
    QCOMPARE(fields.size(), 1);
    QCOMPARE(fields[0].name, QStringLiteral("total"));
    QCOMPARE(fields[0].value, QStringLiteral("0"));

    session.stepOver();
    QVERIFY(waitFor(said.stopped, 4));
    QCOMPARE(said.stop(3).reason, QStringLiteral("step"));
    QCOMPARE(said.stop(3).frames[0].line, 8);
    session.requestVariables(said.stop(3).threadId, 0);
    QVERIFY(waitFor(said.variables, 2));
    const DebugVariable *result = row(said.variablesAt(1), "result");
    QVERIFY(result);
    QCOMPARE(result->value, QStringLiteral("3"));

    session.stepOver();
    QVERIFY(waitFor(said.stopped, 5));
    QCOMPARE(said.stop(4).frames[0].line, 9);
    session.stepInto();
    QVERIFY(waitFor(said.stopped, 6));
    stop = said.stop(5);
    QCOMPARE(stop.frames[0].className, QStringLiteral("calc.Helper"));
    QCOMPARE(stop.frames[0].method, QStringLiteral("twice(int)"));
    QCOMPARE(stop.frames[0].line, 4);
    QCOMPARE(stop.frames[0].sourceFile,
             QFileInfo(root_ + "/week3/calc/Helper.java").canonicalFilePath());
    session.stepOut();
    QVERIFY(waitFor(said.stopped, 7));
    // The line is not checked here, just the method: the step out lands within the statement that
    // made the call, with its return still to be done.
    QCOMPARE(said.stop(6).frames[0].method, QStringLiteral("divide(int, int)"));

    // Both breakpoints, at 15 and 7, lie behind the program, so it runs to its end without another
    // stop.
    session.resume();
    QVERIFY(waitFor(said.ended));
    QCOMPARE(said.ended.at(0).at(0).toInt(), 0);
    QVERIFY(!session.isActive());
    QVERIFY(said.failed.isEmpty());
    // The session's end and the script's last line come from different processes in no fixed
    // order, so the log has a wait of its own before its text is checked.
    QVERIFY(QTest::qWaitFor([&] { return test::readFile(log()).contains("EXIT: "); }, eventWaitMs));
    QVERIFY2(test::readFile(log()).contains("r=6\n"), test::readFile(log()).constData());
    QCOMPARE(QDir(runtimeDir()).entryList(QDir::Files), QStringList()); // status read and gone
}

// Input typed into the terminal while the program waits at a breakpoint after the input line.
void TestDebugSession::readsInputWhileStopped() {
    QFETCH(QString, jdk);
    const QString classFile = compile("week1",
                                      {"Ask.java=import java.util.Scanner;\n"
                                       "public class Ask {\n"
                                       "    public static void main(String[] args) {\n"
                                       "        Scanner in = new Scanner(System.in);\n"
                                       "        int n = in.nextInt();\n"
                                       "        int square = n * n;\n" // 6
                                       "        System.out.println(\"square=\" + square);\n"
                                       "    }\n"
                                       "}\n"},
                                      jdk);
    give("7\n");
    const QString source = QFileInfo(root_ + "/week1/Ask.java").canonicalFilePath();
    Breakpoints breakpoints;
    // Set on the shared Breakpoints before there is a session, so the run must pick it up at its
    // start instead of hearing of it through toggleBreakpoint().
    breakpoints.toggle(source, 6);
    DebugSession session(breakpoints);
    Said said(session);
    ScriptedPrompter prompter;
    QVERIFY(session.start(request(classFile, jdk), prompter));
    QVERIFY(waitFor(said.stopped));
    const DebugStop stop = said.stop(0);
    QCOMPARE(stop.reason, QStringLiteral("breakpoint")); // no entry stop with a breakpoint set
    QCOMPARE(stop.frames[0].line, 6);
    session.requestVariables(stop.threadId, 0);
    QVERIFY(waitFor(said.variables));
    const DebugVariable *n = row(said.variablesAt(0), "n");
    QVERIFY(n);
    QCOMPARE(n->value, QStringLiteral("7"));
    QCOMPARE(row(said.variablesAt(0), "in")->type, QStringLiteral("java.util.Scanner"));
    session.resume();
    QVERIFY(waitFor(said.ended));
    QCOMPARE(said.ended.at(0).at(0).toInt(), 0);
    QVERIFY(QTest::qWaitFor([&] { return test::readFile(log()).contains("EXIT: "); }, eventWaitMs));
    QVERIFY(test::readFile(log()).contains("square=49\n"));
}

// The thread that stopped, the program's threads and their states, another thread's stack.
void TestDebugSession::twoThreads() {
    QFETCH(QString, jdk);
    const QString classFile =
        compile("",
                {"Two.java=public class Two {\n"
                 "    public static void main(String[] args) throws InterruptedException {\n"
                 "        Thread self = Thread.currentThread();\n"
                 "        Thread worker = new Thread(() -> work(self, 5), \"worker\");\n"
                 "        worker.start();\n"
                 "        worker.join();\n" // 6
                 "    }\n"
                 "    static void work(Thread main, int n) {\n"
                 "        while (main.getState() != Thread.State.WAITING) Thread.yield();\n"
                 "        int doubled = n * 2;\n"
                 "        System.out.println(doubled);\n" // 11
                 "    }\n"
                 "}\n"},
                jdk);
    const QString source = QFileInfo(root_ + "/Two.java").canonicalFilePath();
    Breakpoints breakpoints;
    breakpoints.toggle(source, 11);
    DebugSession session(breakpoints);
    Said said(session);
    ScriptedPrompter prompter;
    QVERIFY(session.start(request(classFile, jdk), prompter));
    QVERIFY(waitFor(said.stopped));
    const DebugStop stop = said.stop(0);
    QCOMPARE(stop.frames[0].method, QStringLiteral("work(Thread, int)"));
    session.requestThreads();
    QVERIFY(waitFor(said.threads));
    const auto threads = said.threads.at(0).at(0).value<QList<DebugThread>>();
    qint64 mainId = 0;
    for (const DebugThread &thread : threads) {
        if (thread.name == QLatin1StringView("main")) {
            mainId = thread.id;
            QCOMPARE(thread.state, QStringLiteral("waiting")); // in join(), its own state
        }
        if (thread.name == QLatin1StringView("worker")) {
            QCOMPARE(thread.id, stop.threadId);
            QCOMPARE(thread.state, QStringLiteral("stopped")); // runnable, held at the breakpoint
        }
    }
    // mainId starts as 0 and is set in the loop, so this also fails when the list has no thread
    // named main.
    QVERIFY(mainId != 0 && mainId != stop.threadId);
    // Asks for the stack of a thread other than the one that stopped. Its innermost frames belong
    // to the JDK's join(), so the search below takes the first frame of the project's own code.
    session.requestFrames(mainId);
    QVERIFY(waitFor(said.frames));
    QCOMPARE(said.frames.at(0).at(0).toLongLong(), mainId);
    const auto frames = said.frames.at(0).at(1).value<QList<DebugFrame>>();
    const auto mainFrame =
        std::find_if(frames.begin(), frames.end(), [](const DebugFrame &f) { return f.own; });
    QVERIFY(mainFrame != frames.end());
    QCOMPARE(mainFrame->method, QStringLiteral("main(String[])"));
    QCOMPARE(mainFrame->line, 6);
    QCOMPARE(mainFrame->sourceFile, source);
    session.requestVariables(stop.threadId, 0);
    QVERIFY(waitFor(said.variables));
    QCOMPARE(row(said.variablesAt(0), "doubled")->value, QStringLiteral("10"));
    session.resume();
    QVERIFY(waitFor(said.ended));
    QVERIFY(QTest::qWaitFor([&] { return test::readFile(log()).contains("EXIT: "); }, eventWaitMs));
    // The wait for the EXIT line comes before this check, so that a failure shows the program's
    // whole output.
    QVERIFY2(said.ended.at(0).at(0).toInt() == 0, test::readFile(log()).constData());
}

// An exception thrown inside the JDK stops the program with the student's call on the stack.
void TestDebugSession::uncaughtException() {
    QFETCH(QString, jdk);
    const QString classFile = compile("week2",
                                      {"Boom.java=public class Boom {\n"
                                       "    public static void main(String[] args) {\n"
                                       "        String text = \"x\";\n"
                                       "        int n = Integer.parseInt(text);\n" // 4
                                       "        System.out.println(n);\n"
                                       "    }\n"
                                       "}\n"},
                                      jdk);
    Breakpoints breakpoints;
    DebugSession session(breakpoints);
    Said said(session);
    ScriptedPrompter prompter;
    QVERIFY(session.start(request(classFile, jdk), prompter));
    QVERIFY(waitFor(said.stopped));
    session.resume(); // from the entry stop
    // The first stop was the entry, so the exception is the second. It arrives without a
    // breakpoint and while the program's frames are still on the stack, which is what lets the
    // checks below find the call.
    QVERIFY(waitFor(said.stopped, 2));
    const DebugStop stop = said.stop(1);
    QCOMPARE(stop.reason, QStringLiteral("exception"));
    QCOMPARE(stop.exceptionClass, QStringLiteral("java.lang.NumberFormatException"));
    QCOMPARE(stop.exceptionMessage, QStringLiteral("For input string: \"x\""));
    QVERIFY(!stop.frames[0].own); // thrown inside the JDK
    const auto own = std::find_if(stop.frames.begin(), stop.frames.end(),
                                  [](const DebugFrame &f) { return f.own; });
    QVERIFY(own != stop.frames.end());
    QCOMPARE(own->className, QStringLiteral("Boom"));
    QCOMPARE(own->line, 4);
    QCOMPARE(own->sourceFile, QFileInfo(root_ + "/week2/Boom.java").canonicalFilePath());
    for (const DebugFrame &frame : stop.frames)
        if (!frame.own)
            QCOMPARE(frame.sourceFile, QString()); // a JDK class has no source in the project
    // Nothing catches the exception, so the resumed program dies of it, and java ends with status
    // 1.
    session.resume();
    QVERIFY(waitFor(said.ended));
    QCOMPARE(said.ended.at(0).at(0).toInt(), 1);
}

// A breakpoint in a class that the program loads later, set before it starts.
void TestDebugSession::deferredBreakpoint() {
    QFETCH(QString, jdk);
    const QString classFile = compile("week4",
                                      {"Early.java=public class Early {\n"
                                       "    public static void main(String[] args) {\n"
                                       "        System.out.println(String.join(\"|\", args));\n"
                                       "        Later.run(3);\n"
                                       "    }\n"
                                       "}\n",
                                       "Later.java=class Later {\n"
                                       "    static void run(int k) {\n"
                                       "        int m = k + 1;\n" // 3
                                       "        System.out.println(m);\n"
                                       "    }\n"
                                       "}\n"},
                                      jdk);
    const QString later = QFileInfo(root_ + "/week4/Later.java").canonicalFilePath();
    Breakpoints breakpoints;
    breakpoints.toggle(later, 3);
    DebugSession session(breakpoints);
    Said said(session);
    ScriptedPrompter prompter;
    // The answer must be ready before start(), which asks during the call. It is split as a shell
    // would split it, into "one" and "two three", and Early prints them joined as "one|two three".
    prompter.answerText("one \"two three\""); // the arguments asked for, as F7 asks
    DebugRequest asking = request(classFile, jdk);
    asking.commandLineArgs = askEveryRun();
    QVERIFY(session.start(asking, prompter));
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("Early.class arguments"));
    QVERIFY(waitFor(said.stopped));
    const DebugStop stop = said.stop(0);
    QCOMPARE(stop.reason, QStringLiteral("breakpoint"));
    QCOMPARE(stop.frames[0].className, QStringLiteral("Later"));
    QCOMPARE(stop.frames[0].line, 3);
    QCOMPARE(stop.frames[0].sourceFile, later);
    QCOMPARE(stop.frames[1].className, QStringLiteral("Early"));
    QVERIFY(test::readFile(log()).isEmpty() || !test::readFile(log()).contains("EXIT"));
    session.resume();
    QVERIFY(waitFor(said.ended));
    QVERIFY(said.moved.isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return test::readFile(log()).contains("EXIT: "); }, eventWaitMs));
    // The second line of the output is m, k + 1 with k = 3.
    QVERIFY2(test::readFile(log()).contains("one|two three\n4\n"),
             test::readFile(log()).constData());
}

// Stop ends the program waiting at its entry, and the helper; nothing of the run stays.
void TestDebugSession::stopEndsProgramAndHelper() {
    QFETCH(QString, jdk);
    const QString classFile = compile("",
                                      {"Wait.java=public class Wait {\n"
                                       "    public static void main(String[] args) {\n"
                                       "        System.out.println(\"never\");\n"
                                       "    }\n"
                                       "}\n"},
                                      jdk);
    Breakpoints breakpoints;
    DebugSession session(breakpoints);
    Said said(session);
    ScriptedPrompter prompter;
    QVERIFY(session.start(request(classFile, jdk), prompter));
    QVERIFY(waitFor(said.stopped));
    // The processes are found by the test folder's path in their command lines. They are noted
    // while they run, since after stop() there would be nothing left to find and nothing to wait
    // for.
    const QStringList processes = processesWith(QFile::encodeName(dir_->path()));
    QVERIFY(!processes.isEmpty()); // the helper, the terminal, its script and the program
    session.stop();
    QVERIFY(waitFor(said.ended));
    QCOMPARE(said.ended.at(0).at(0).toInt(), 1);
    QVERIFY(!session.isActive());
    QVERIFY(allEnded(processes));
    // The program was held before its first line ran, so its output would mean that it had been
    // let go on instead of ended.
    QVERIFY(!test::readFile(log()).contains("never"));
    QCOMPARE(QDir(runtimeDir()).entryList(QDir::Files), QStringList());
    QVERIFY(said.failed.isEmpty());
}

// The helper ends when its input closes, also when Tamso is killed: no other process, not the
// terminal nor the program, may hold that pipe open.
void TestDebugSession::helperInputStaysPrivate() {
    const QString classFile = compile("",
                                      {"Wait.java=public class Wait {\n"
                                       "    public static void main(String[] args) {}\n"
                                       "}\n"},
                                      jdk17);
    Breakpoints breakpoints;
    DebugSession session(breakpoints);
    Said said(session);
    ScriptedPrompter prompter;
    QVERIFY(session.start(request(classFile, jdk17), prompter));
    QVERIFY(waitFor(said.stopped)); // the terminal and the program run
    // Looks among this process's own children for one with the helper's jar in its command line.
    // Exactly one is expected, so a helper left over from an earlier test would show up here as
    // well.
    const QStringList helpers = childrenWith(QFile::encodeName(TAMSO_DEBUGGER_JAR), getpid());
    QCOMPARE(helpers.size(), 1);
    const QString pipe = linkTarget("/proc/" + helpers[0] + "/fd/0");
    QVERIFY2(pipe.startsWith("pipe:["), qPrintable(pipe));
    // A copy of the descriptor inherited by the terminal or the program would keep the pipe open
    // after Tamso is gone, and the helper would wait for an end of input that does not come.
    QCOMPARE(holdersOf(pipe), QStringList{helpers[0]});
    QVERIFY(!processesWith(QFile::encodeName(dir_->path())).isEmpty()); // the run, looked at too
}

// Tamso killed by SIGKILL while the program waits at a stop: the helper sees its input close and
// ends the program, then itself.
void TestDebugSession::killedTamsoLeavesNothing() {
    const QString classFile = compile("",
                                      {"Wait.java=public class Wait {\n"
                                       "    public static void main(String[] args) {}\n"
                                       "}\n"},
                                      jdk25);
    QProcess tamso;
    tamso.start(TAMSO_DEBUG_CHILD, {classFile, jdk25, TAMSO_DEBUGGER_JAR, root_});
    QVERIFY(tamso.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return tamso.readAllStandardOutput().contains("stopped"); },
                            eventWaitMs));
    const QString child = QString::number(tamso.processId());
    // The helper is a child of the started program here, not of the test.
    const QStringList helpers =
        childrenWith(QFile::encodeName(TAMSO_DEBUGGER_JAR), int(tamso.processId()));
    QStringList run = processesWith(QFile::encodeName(dir_->path())); // terminal, script, program
    // The program's own command line holds the test folder's path too, so it is among the matches.
    // It is taken out because waitForFinished() below sees to its end.
    run.removeAll(child);
    QCOMPARE(helpers.size(), 1);
    QVERIFY(!run.isEmpty());
    // kill() sends SIGKILL, so no destructor or handler of the program runs. What the helper
    // notices is the kernel closing the pipe.
    tamso.kill();
    QVERIFY(tamso.waitForFinished());
    QVERIFY(allEnded(helpers + run));
}

// A JDK of a javac alone gets no spare, though a java is on the path: F5 would run that one, but a
// helper started ahead is a guess not worth a runtime from elsewhere, as the compile server's.
void TestDebugSession::noSpareForAJdkWithoutItsRuntime() {
    const QString jdk = root_ + "/javac-only";
    test::writeProgram(jdk + "/bin/javac", "#!/bin/sh\nexit 0\n");
    SpareDebugHelper spare;
    spare.prepare(jdk, TAMSO_DEBUGGER_JAR);
    QVERIFY(!spare.isReady());
    // Asks with the runtime that a run with this JDK would use, so even a matching request must
    // come back empty.
    QVERIFY(!spare.take(runtimeFor(jdk), TAMSO_DEBUGGER_JAR));
    QCOMPARE(childrenWith(QFile::encodeName(TAMSO_DEBUGGER_JAR), getpid()), QStringList());
}

// A spare helper started ahead (another JDK's replaced) and warmed up serves the next run: it is
// taken, no other helper starts, the program stops at its entry and runs to its end; a spare left
// ends with its owner.
void TestDebugSession::aSpareHelperServesTheNextRun() {
    const QString classFile = compile("",
                                      {"Wait.java=public class Wait {\n"
                                       "    public static void main(String[] args) {\n"
                                       "        System.out.println(\"done\");\n" // 3
                                       "    }\n"
                                       "}\n"},
                                      jdk17);
    const QByteArray jar = QFile::encodeName(TAMSO_DEBUGGER_JAR);
    auto spare = std::make_unique<SpareDebugHelper>();
    spare->prepare(jdk25, TAMSO_DEBUGGER_JAR);
    // Replaces the helper just started for the other JDK. The checks below find a single child,
    // with JDK 17's path in its command line.
    spare->prepare(jdk17, TAMSO_DEBUGGER_JAR);
    QVERIFY(QTest::qWaitFor([&] { return spare->isReady(); }, eventWaitMs));
    const QStringList helpers = childrenWith(jar, getpid());
    QCOMPARE(helpers.size(), 1);
    QVERIFY(commandLineOf(helpers[0]).contains(jdk17.toUtf8()));
    Breakpoints breakpoints;
    DebugSession session(breakpoints);
    Said said(session);
    ScriptedPrompter prompter;
    DebugRequest withSpare = request(classFile, jdk17);
    // The request carries a plain pointer and the test keeps the owner, which must live until
    // start() has taken the helper out of it.
    withSpare.spare = spare.get();
    QVERIFY(session.start(withSpare, prompter));
    // Taken already when start() returns, so a second run could not be given the same helper.
    QVERIFY(!spare->isReady());
    QVERIFY(waitFor(said.stopped));
    QCOMPARE(said.stop(0).reason, QStringLiteral("entry"));
    QCOMPARE(said.stop(0).frames[0].line, 3);
    // Compares process ids, so it would also notice a new helper that had taken the place of the
    // spare.
    QCOMPARE(childrenWith(jar, getpid()), helpers); // the spare serves the run
    session.resume();
    QVERIFY(waitFor(said.ended));
    QCOMPARE(said.ended.at(0).at(0).toInt(), 0);
    QVERIFY(QTest::qWaitFor([&] { return test::readFile(log()).contains("done\n"); }, eventWaitMs));

    // The second half begins with a new spare that no run takes. One child is expected again, so
    // the helper of the finished run must be gone by now.
    spare->prepare(jdk17, TAMSO_DEBUGGER_JAR);
    QVERIFY(QTest::qWaitFor([&] { return spare->isReady(); }, eventWaitMs));
    const QStringList next = childrenWith(jar, getpid());
    QCOMPARE(next.size(), 1);
    spare.reset();
    QVERIFY(allEnded(next));
}

void TestDebugSession::brokenHelpers_data() {
    QTest::addColumn<QByteArray>("said"); // what the helper writes, then it waits or ends
    QTest::addColumn<bool>("ends");       // ends after it, else reads until its input closes
    QTest::addColumn<bool>("started");    // start() goes on to the terminal
    QTest::addColumn<QString>("message"); // the box's, or failed()'s
    // A good first message: its kind, the protocol's name with its version, and a port. Rows that
    // begin with it get past start(); in the others the hello itself is missing or wrong, so
    // `started` is false.
    const QByteArray hello = debugFrame({"hello", "tamso-debugger 1", "40000"});
    const QString died = "The debugger's helper ended unexpectedly.";
    const QString garbage = "The debugger's helper sent something Tamso cannot read.";
    // Which text is expected follows from `ends`: a helper that exits counts as having died, and
    // one that stays alive after unreadable output counts as having sent garbage.
    QTest::newRow("dies at once") << QByteArray() << true << false << died;
    QTest::newRow("text instead of a hello")
        << QByteArray("Error: no main manifest\n") << false << false << garbage;
    QTest::newRow("another protocol's hello")
        << debugFrame({"hello", "tamso-debugger 2", "40000"}) << false << false << garbage;
    QTest::newRow("a hello without a port")
        << debugFrame({"hello", "tamso-debugger 1", "0"}) << false << false << garbage;
    QTest::newRow("garbage after the hello")
        << hello + QByteArray("\xff\xff\xff\xff", 4) << false << true << garbage;
    QTest::newRow("an unknown message")
        << hello + debugFrame({"launched"}) << false << true << garbage;
    QTest::newRow("a stop without frames' fields")
        << hello + debugFrame({"stopped", "1", "entry", "", "", "0", "Calc"}) << false << true
        << garbage;
    QTest::newRow("dies after the hello") << hello << true << true << died;
    // The last two bytes of the second frame are cut off and then the helper exits. An incomplete
    // frame is no garbage, since the rest could still come, so the death is what gets reported.
    QTest::newRow("dies in the middle of a frame")
        << hello + debugFrame({"running"}).chopped(2) << true << true << died;
}

// A helper that dies or speaks garbage: a box before the program starts, failed() after it;
// the session is over and the helper gone either way.
void TestDebugSession::brokenHelpers() {
    QFETCH(QByteArray, said);
    QFETCH(bool, ends);
    QFETCH(bool, started);
    QFETCH(QString, message);
    const QString jdk = dir_->filePath("fake jdk");
    test::writeFile(jdk + "/release", "JAVA_VERSION=\"17.0.2\"\n");
    test::writeProgram(jdk + "/bin/javac", "#!/bin/sh\n"); // a JDK's runtime is used with it
    // The bytes go through a file that the script passes on with cat, so they need no quoting in
    // the shell. The same fake java stands for the helper and for the program, told apart by -jar
    // as the first argument; as the program it exits with 0 at once.
    test::writeFile(dir_->filePath("said"), said);
    // As the helper (-jar): what the row says; as the program: nothing.
    test::writeProgram(jdk + "/bin/java", "#!/bin/sh\n[ \"$1\" = -jar ] || exit 0\n"
                                          "echo \"$$\" >'" +
                                              dir_->filePath("helper.pid").toUtf8() + "'\ncat '" +
                                              dir_->filePath("said").toUtf8() + "'\n" +
                                              (ends ? "exit 3\n" : "exec cat >/dev/null\n"));
    // Compiled with the real JDK, because the fake one's javac does nothing.
    const QString classFile = compile("",
                                      {"Any.java=public class Any {\n"
                                       "    public static void main(String[] args) {}\n"
                                       "}\n"},
                                      jdk17);
    Breakpoints breakpoints;
    DebugSession session(breakpoints);
    Said said2(session);
    ScriptedPrompter prompter;
    // start() waits for the helper's hello, so a fault there is shown in a box and makes it return
    // false. Once it has returned true, a fault can be told through failed() alone.
    QCOMPARE(session.start(request(classFile, jdk), prompter), started);
    if (started) {
        QVERIFY(prompter.asked.isEmpty());
        QVERIFY(waitFor(said2.failed));
        QCOMPARE(said2.failed.at(0).at(0).toString(), message);
        QVERIFY(QTest::qWaitFor([&] { return test::readFile(log()).contains("EXIT: "); },
                                eventWaitMs)); // the terminal ran
    } else {
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].caption, QStringLiteral("Debugger"));
        QCOMPARE(prompter.asked[0].text, message);
        QVERIFY(!QFile::exists(log())); // no terminal
    }
    QVERIFY(!session.isActive());
    // A failed run reports neither an end nor a stop. That matters for the row with a broken
    // "stopped" message, which must not reach the listeners in part.
    QVERIFY(said2.ended.isEmpty() && said2.stopped.isEmpty());
    // The script wrote its own process id before anything else. `exec cat` keeps that id, so it
    // stands for the helper also in the rows where it goes on reading its input.
    const QString helper =
        QString::fromUtf8(test::readFile(dir_->filePath("helper.pid"))).trimmed();
    QVERIFY(!helper.isEmpty());
    QVERIFY(allEnded({helper}));
    session.stop(); // over: nothing more to do
    // The count is unchanged after stop(): a session that is over neither fails a second time nor
    // reports a late failure for a start that was refused.
    QCOMPARE(said2.failed.size(), started ? 1 : 0);
}

void TestDebugSession::refusedStarts_data() {
    QTest::addColumn<QByteArray>("release"); // the JDK's release file
    QTest::addColumn<bool>("jar");           // the helper's jar exists
    QTest::addColumn<bool>("classFile");     // a class is selected
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // Up to Java 8 the version was written with a leading "1.", so "1.8.0_402" has to be read as 8
    // and not as 1 or as something later than 9.
    QTest::newRow("JDK 8") << QByteArray("JAVA_VERSION=\"1.8.0_402\"\n") << true << true
                           << "Debugger"
                           << "The debugger needs a JDK of version 9 or later.";
    QTest::newRow("no helper jar")
        << QByteArray("JAVA_VERSION=\"17.0.2\"\n") << false << true << "Debugger"
        << "The debugger's helper, tamso-debugger.jar, is missing. Install Tamso again.";
    // An empty text means that the box's text is not checked in this row, just its kind and
    // caption.
    QTest::newRow("no class selected") << QByteArray("JAVA_VERSION=\"17.0.2\"\n") << true << false
                                       << "No file selected" << QString();
}

// What start() refuses with a box, starting nothing.
void TestDebugSession::refusedStarts() {
    QFETCH(QByteArray, release);
    QFETCH(bool, jar);
    QFETCH(bool, classFile);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    const QString jdk = dir_->filePath("jdk");
    test::writeFile(jdk + "/release", release);
    test::writeProgram(jdk + "/bin/javac", "#!/bin/sh\n");
    const test::FakeProgram java(jdk + "/bin/java");
    const QString helperJar = dir_->filePath("helper.jar");
    // The file's content is no real jar. It does not matter, since every row is to be refused
    // before a helper would be run from it.
    if (jar)
        test::writeFile(helperJar, "jar");
    // The class is real in each row, and the third row merely leaves its path out of the request,
    // so a row differs from a good start in one thing.
    const QString path = compile("",
                                 {"Any.java=public class Any {\n"
                                  "    public static void main(String[] args) {}\n"
                                  "}\n"},
                                 jdk17);
    Breakpoints breakpoints;
    DebugSession session(breakpoints);
    ScriptedPrompter prompter;
    QVERIFY(
        !session.start({classFile ? path : QString(), {}, jdk, {root_, {}}, helperJar}, prompter));
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Error);
    // The caption is compared by its beginning, so a box may add more after it.
    QVERIFY2(prompter.asked[0].caption.startsWith(caption), qPrintable(prompter.asked[0].caption));
    if (!text.isEmpty())
        QCOMPARE(prompter.asked[0].text, text);
    // The fake java records its calls, and there must be none. The check of the version therefore
    // has to get by with the release file, without running java to ask it.
    QVERIFY(java.calls().isEmpty());
    QVERIFY(!QFile::exists(log()));
    QVERIFY(!session.isActive());
}

// Runs the tests with a QCoreApplication, so they need no display. The included moc file is
// required because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDebugSession)
#include "test_debug_session.moc"
