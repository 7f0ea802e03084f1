// Tamso's warm test runner: the JUnit console launcher called again and again in one JVM, each run
// with a class loader of its own for the project's classes and jars.
//
// Its protocol is the compile server's: a request is a 4-byte count of arguments, each a 4-byte
// length and its UTF-8 bytes; an answer is a run of frames, each a tag byte, a 4-byte length and
// that many bytes: 'O' carries what the run printed, 'E' ends the answer with the 4-byte exit
// status. A 'H' frame says the runner is ready, once, after a run of tests of its own. Numbers are
// big-endian. A request holds what Tamso would hand the java launcher for a console run:
// -Dname=value options, -cp and the class path, the console launcher's class and its arguments.
// The status CANNOT says that this runner cannot run the request: Tamso runs the console launcher
// instead. The runner ends when its standard input closes, and with status 11 right after an answer
// when it cannot be trusted with another run (a test left a thread running, the run broke). Its
// argument "reaped" says that it runs below Tamso's subreaper, whose other children are what the
// tests left behind.
package tamso;

import java.io.BufferedOutputStream;
import java.io.ByteArrayInputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.EOFException;
import java.io.File;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.PrintStream;
import java.io.PrintWriter;
import java.io.UnsupportedEncodingException;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Locale;
import java.util.Optional;
import java.util.Properties;
import java.util.Set;
import java.util.TimeZone;
import java.util.spi.ToolProvider;

import static tamso.AnswerFrames.*;

public final class TestServer {
    static final String GREETING = "tamso-test-server 1";
    static final int CANNOT = -1, RETIRE_EXIT = 11;
    static final String LAUNCHER = "org.junit.platform.console.ConsoleLauncher";
    // Time for the threads of a finished run (JUnit's timeout threads, the watch's) to end.
    static final long THREAD_GRACE_MILLIS = 200;
    static final long PROCESS_END_MILLIS = 2000;
    static final int WARM_UP_ROUNDS = 4;

    private TestServer() {}

    public static void main(String[] args) throws IOException {
        boolean reaped = Arrays.asList(args).contains("reaped");
        DataInputStream requests = new DataInputStream(new FileInputStream(FileDescriptor.in));
        DataOutputStream answers =
            new DataOutputStream(new BufferedOutputStream(new FileOutputStream(FileDescriptor.out)));
        FrameStream frames = new FrameStream(answers);
        PrintStream out = printStream(frames, "stdout.encoding");
        PrintStream err = printStream(frames, "stderr.encoding");
        ToolProvider junit = junitTool();
        if (junit == null)
            return; // a JUnit without the launcher's tool: Tamso runs the console launcher
        // A test that calls System.exit ends this JVM: what it printed goes out first.
        Runtime.getRuntime().addShutdownHook(new Thread(frames::flushQuietly));
        warmUp(junit);
        frame(answers, HELLO, GREETING.getBytes(StandardCharsets.UTF_8));
        for (;;) {
            String[] arguments;
            try {
                arguments = readRequest(requests);
            } catch (EOFException closed) {
                return;
            }
            Run run = new Run(arguments, out, err, reaped);
            int status = run.carryOut(junit);
            out.flush();
            err.flush();
            frames.close();
            frame(answers, END, new byte[] {(byte) (status >>> 24), (byte) (status >>> 16),
                                            (byte) (status >>> 8), (byte) status});
            if (!run.trusted)
                Runtime.getRuntime().halt(RETIRE_EXIT);
            frames.open();
        }
    }

    // The launcher's own tool, of whatever JUnit the runner was started with.
    static ToolProvider junitTool() {
        for (ToolProvider tool : java.util.ServiceLoader.load(ToolProvider.class))
            if (tool.name().equals("junit"))
                return tool;
        return null;
    }

    // As the runtime makes System.out and System.err: flushed at each write, in their encoding.
    static PrintStream printStream(OutputStream out, String encodingProperty)
        throws UnsupportedEncodingException {
        String encoding = System.getProperty(encodingProperty);
        if (encoding == null || !Charset.isSupported(encoding))
            encoding = Charset.defaultCharset().name();
        return new PrintStream(out, true, encoding);
    }

    // One request, carried out as a JVM of its own would: the system's properties, streams, locale
    // and time zone as they were before, the project's classes in a fresh loader, what the tests
    // started ended afterwards.
    static final class Run {
        private final PrintStream out, err;
        private final boolean reaped;
        final List<String[]> properties = new ArrayList<>();
        String classPath = "";
        String[] launcherArguments;
        boolean trusted = true;

        Run(String[] arguments, PrintStream out, PrintStream err, boolean reaped) {
            this.out = out;
            this.err = err;
            this.reaped = reaped;
            read(arguments);
        }

        private void read(String[] arguments) {
            for (int i = 0; i < arguments.length; i++) {
                String argument = arguments[i];
                if (argument.startsWith("-D")) {
                    int equals = argument.indexOf('=');
                    properties.add(equals < 0
                                       ? new String[] {argument.substring(2), ""}
                                       : new String[] {argument.substring(2, equals),
                                                       argument.substring(equals + 1)});
                } else if ((argument.equals("-cp") || argument.equals("-classpath")) &&
                           i + 1 < arguments.length) {
                    classPath = arguments[++i];
                } else {
                    if (argument.equals(LAUNCHER))
                        launcherArguments = Arrays.copyOfRange(arguments, i + 1, arguments.length);
                    return;
                }
            }
        }

        int carryOut(ToolProvider junit) {
            if (launcherArguments == null)
                return CANNOT;
            Properties savedProperties = (Properties) System.getProperties().clone();
            Locale locale = Locale.getDefault();
            Locale display = Locale.getDefault(Locale.Category.DISPLAY);
            Locale format = Locale.getDefault(Locale.Category.FORMAT);
            TimeZone zone = TimeZone.getDefault();
            Thread.UncaughtExceptionHandler handler = Thread.getDefaultUncaughtExceptionHandler();
            InputStream in = System.in;
            PrintStream savedOut = System.out, savedErr = System.err;
            Thread self = Thread.currentThread();
            ClassLoader context = self.getContextClassLoader();
            Set<Thread> before = liveThreads();
            int status = CANNOT;
            try (URLClassLoader loader = new URLClassLoader(urlsOf(projectEntries(classPath)),
                                                            TestServer.class.getClassLoader())) {
                for (String[] property : properties)
                    System.setProperty(property[0], property[1]);
                System.setProperty("java.class.path", classPath);
                System.setIn(new ByteArrayInputStream(new byte[0]));
                System.setOut(out);
                System.setErr(err);
                self.setContextClassLoader(loader);
                PrintWriter printedOut = new PrintWriter(out), printedErr = new PrintWriter(err);
                try {
                    status = junit.run(printedOut, printedErr, launcherArguments);
                } finally {
                    printedOut.flush();
                    printedErr.flush();
                }
            } catch (Throwable broken) {
                // Out of memory, or what JUnit passes on: the console launcher tells it as it is.
                status = CANNOT;
                trusted = false;
            } finally {
                self.setContextClassLoader(context);
                Thread.interrupted(); // the watch's interrupt of a test that ignored it
                System.setIn(in);
                System.setOut(savedOut);
                System.setErr(savedErr);
                String report = System.getProperty("tamso.report");
                System.setProperties(savedProperties);
                Locale.setDefault(locale);
                Locale.setDefault(Locale.Category.DISPLAY, display);
                Locale.setDefault(Locale.Category.FORMAT, format);
                TimeZone.setDefault(zone);
                Thread.setDefaultUncaughtExceptionHandler(handler);
                if (status != CANNOT)
                    reportEnded(report, endLeftProcesses());
            }
            if (!threadsEnded(before))
                trusted = false;
            return status;
        }

        // What a test started and left running is ended, as the subreaper does after a console
        // run: the runtime's own children, and below the subreaper the orphans that came to it.
        private int endLeftProcesses() {
            ProcessHandle self = ProcessHandle.current();
            Optional<ProcessHandle> reaper = reaped ? self.parent() : Optional.empty();
            Set<Long> ended = new HashSet<>();
            long deadline = System.currentTimeMillis() + PROCESS_END_MILLIS;
            for (;;) {
                List<ProcessHandle> left = new ArrayList<>();
                self.descendants().forEach(left::add);
                reaper.ifPresent(parent -> parent.children().forEach(child -> {
                    if (child.pid() != self.pid()) {
                        left.add(child);
                        child.descendants().forEach(left::add);
                    }
                }));
                left.removeIf(process -> !process.isAlive());
                if (left.isEmpty())
                    return ended.size();
                if (System.currentTimeMillis() > deadline) {
                    trusted = false;
                    return ended.size();
                }
                for (ProcessHandle process : left) {
                    process.destroyForcibly();
                    ended.add(process.pid());
                }
                try {
                    Thread.sleep(1);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            }
        }

        // Every thread the run started has ended, or ends within a moment.
        private static boolean threadsEnded(Set<Thread> before) {
            long deadline = System.currentTimeMillis() + THREAD_GRACE_MILLIS;
            for (Thread thread : liveThreads()) {
                if (before.contains(thread))
                    continue;
                try {
                    thread.join(Math.max(1, deadline - System.currentTimeMillis()));
                } catch (InterruptedException e) {
                    return false;
                }
                if (thread.isAlive())
                    return false;
            }
            return true;
        }
    }

    // The class path's entries that are not the runner's own (JUnit, the watch, this runner).
    static List<String> projectEntries(String classPath) {
        Set<String> own = new HashSet<>();
        for (String entry : System.getProperty("java.class.path", "").split(File.pathSeparator))
            own.add(new File(entry).getAbsolutePath());
        List<String> entries = new ArrayList<>();
        for (String entry : expandClassPath(classPath))
            if (!entry.isEmpty() && !own.contains(new File(entry).getAbsolutePath()))
                entries.add(entry);
        return entries;
    }

    static URL[] urlsOf(List<String> entries) throws MalformedURLException {
        URL[] urls = new URL[entries.size()];
        for (int i = 0; i < urls.length; i++)
            urls[i] = new File(entries.get(i)).toURI().toURL();
        return urls;
    }

    // As the java launcher reads -cp: an entry "*" or ending in "/*" that names no file stands for
    // the folder's NAME.jar and NAME.JAR entries.
    static List<String> expandClassPath(String classPath) {
        List<String> entries = new ArrayList<>();
        if (classPath.isEmpty())
            return entries;
        for (String entry : classPath.split(File.pathSeparator, -1)) {
            boolean wildcard = (entry.equals("*") || entry.endsWith("/*")) && !new File(entry).exists();
            String prefix = entry.substring(0, Math.max(0, entry.length() - 1));
            String[] names = wildcard ? new File(prefix.isEmpty() ? "." : prefix).list() : null;
            if (names == null) {
                if (!wildcard)
                    entries.add(entry.isEmpty() ? "." : entry);
                continue;
            }
            for (String name : names)
                if (name.length() >= 4 && (name.endsWith(".jar") || name.endsWith(".JAR")))
                    entries.add(prefix + name);
        }
        return entries;
    }

    static Set<Thread> liveThreads() {
        Set<Thread> threads = new HashSet<>();
        for (Thread thread : Thread.getAllStackTraces().keySet())
            if (thread.isAlive())
                threads.add(thread);
        return threads;
    }

    static void reportEnded(String report, int ended) {
        if (report == null)
            return;
        try (FileOutputStream file = new FileOutputStream(report, true)) {
            file.write(("ended\t" + ended + "\n").getBytes(StandardCharsets.UTF_8));
        } catch (IOException e) {
            // The count is lost, no more: the run itself went as it went.
        }
    }

    // The first runs load JUnit and make the runtime compile it; done before the runner says it
    // is ready, they do not slow the student's first ones. Tests of its own, under both engines,
    // that pass, fail and print, with the watch and the timeout as a student's run has them.
    static void warmUp(ToolProvider junit) throws IOException {
        PrintStream nowhere = new PrintStream(new OutputStream() {
            @Override
            public void write(int b) {}

            @Override
            public void write(byte[] b, int off, int len) {}
        }, true, "UTF-8");
        String[] request = {"-Dtamso.report=/dev/null", "-Dtamso.timeout=10", "-cp", "",
                            LAUNCHER, "--disable-banner", "--disable-ansi-colors", "--details=tree",
                            "--details-theme=ascii", "--fail-if-no-tests",
                            "--config=junit.jupiter.execution.timeout.default=10s",
                            "--config=junit.jupiter.execution.timeout.thread.mode.default=SEPARATE_THREAD",
                            "--select-class=tamso.warmup.Exercise5Test",
                            "--select-class=tamso.warmup.Exercise4Test"};
        for (int round = 0; round < WARM_UP_ROUNDS; round++)
            new Run(request, nowhere, nowhere, false).carryOut(junit);
    }
}
