// Tamso's compile server: the JDK's own compiler, called again and again in one running JVM.
//
// Requests come on standard input, answers go to standard output, both framed by lengths so that
// any bytes pass. A request is a 4-byte count of arguments, each a 4-byte length and its UTF-8
// bytes: what Tamso would hand to javac. An answer is a run of frames, each a tag byte, a 4-byte
// length and that many bytes: 'O' carries compiler output, 'E' ends the answer with the 4-byte exit
// status. A 'H' frame says the server is ready, once, before the first request is read. Numbers are
// big-endian. Its argument: the milliseconds without a request after which it ends (15 minutes
// without one); in its environment, TAMSO_WARM_UP_CLASS_PATH, the class path its warm-up compiles
// against, and TAMSO_WARM_UP_SCRATCH, the folder for the warm-up's scratch folder (none: the
// runtime's temporary folder). It ends when its standard input
// closes; with status 10 after that time without a request; with status 11 right after an answer
// when it cannot be trusted with another compile (a compile left a thread running, or the runtime
// failed).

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
import java.io.PrintStream;
import java.io.PrintWriter;
import java.io.Writer;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileVisitResult;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.SimpleFileVisitor;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.TimeUnit;
import javax.tools.JavaCompiler;
import javax.tools.StandardJavaFileManager;
import javax.tools.ToolProvider;

import static tamso.AnswerFrames.*;

public final class CompileServer {
    static final String GREETING = "tamso-compile-server 1";
    static final int IDLE_EXIT = 10, RETIRE_EXIT = 11;
    // javac's statuses for a compile the system could not carry out and for a compiler that broke;
    // Tamso then compiles with javac.
    static final int SYSTEM_ERROR = 3, ABNORMAL = 4;
    static final Set<String> VALUED_OPTIONS = new HashSet<>(
        Arrays.asList("-encoding", "-processorpath", "-sourcepath", "-classpath", "-cp", "-d"));
    static final Set<String> PATH_OPTIONS =
        new HashSet<>(Arrays.asList("-processorpath", "-sourcepath", "-classpath", "-cp"));
    static final Set<String> FLAGS = new HashSet<>(
        Arrays.asList("-proc:none", "-proc:full", "-Werror", "-nowarn", "-deprecation", "-g"));

    private static volatile long lastUse = System.currentTimeMillis();
    private static long idleMillis = TimeUnit.MINUTES.toMillis(15);
    private static StandardJavaFileManager keptFiles;
    private static Set<String> keptPaths; // the valued options of its last compile; null: none
    private static Map<String, String> keptEntries; // each entry of its paths, as it was then
    private static volatile boolean compiling;

    static final String WARM_UP_CLASS_PATH = "TAMSO_WARM_UP_CLASS_PATH";
    static final String WARM_UP_SCRATCH = "TAMSO_WARM_UP_SCRATCH";

    private CompileServer() {}

    static String environmentValue(String name) {
        String value = System.getenv(name);
        return value == null ? "" : value;
    }

    public static void main(String[] args) throws IOException {
        if (args.length > 0)
            idleMillis = Long.parseLong(args[0]);
        // The student's paths come in the environment, which only the owner may read; a command
        // line is anyone's to see.
        String classPath = environmentValue(WARM_UP_CLASS_PATH);
        String scratchParent = environmentValue(WARM_UP_SCRATCH);
        DataInputStream requests = new DataInputStream(new FileInputStream(FileDescriptor.in));
        DataOutputStream answers =
            new DataOutputStream(new BufferedOutputStream(new FileOutputStream(FileDescriptor.out)));
        // Nothing a compile prints, or a processor reads, may touch the protocol's streams.
        PrintStream printed = new PrintStream(new FrameStream(answers), true, "UTF-8");
        System.setOut(printed);
        System.setErr(printed);
        System.setIn(new ByteArrayInputStream(new byte[0]));
        JavaCompiler compiler = ToolProvider.getSystemJavaCompiler();
        if (compiler == null)
            return; // a runtime without the compiler: Tamso uses javac
        try {
            warmUp(compiler, classPath, scratchParent);
        } catch (IOException | RuntimeException failed) {
            // A scratch folder that cannot be made, or a class path the compiler's API refuses,
            // leaves the first compile cold, no more; nor is a file manager of the warm-up's kept.
            keptPaths = null;
        }
        frame(answers, HELLO, GREETING.getBytes(StandardCharsets.UTF_8));
        lastUse = System.currentTimeMillis(); // idle from now on, not from the start
        startIdleWatch();
        for (;;) {
            String[] arguments;
            try {
                arguments = readRequest(requests);
            } catch (EOFException closed) {
                return;
            }
            compiling = true;
            Set<Thread> before = liveThreads();
            int status;
            boolean trusted = true;
            try {
                status = compile(compiler, expandClassPaths(arguments), printed);
            } catch (Throwable broken) {
                // Out of memory or stack past javac's own handling: javac gets the compile.
                status = SYSTEM_ERROR;
                trusted = false;
            }
            printed.flush();
            frame(answers, END, new byte[] {(byte) (status >>> 24), (byte) (status >>> 16),
                                            (byte) (status >>> 8), (byte) status});
            // A thread the compile started (a processor's, a plugin's) would go on running in
            // the next compiles: this runtime ends, Tamso starts a fresh one.
            Set<Thread> left = liveThreads();
            left.removeAll(before);
            if (!trusted || !left.isEmpty())
                Runtime.getRuntime().halt(RETIRE_EXIT);
            // Memory goes back to the system between compiles: the server is mostly idle.
            System.gc();
            lastUse = System.currentTimeMillis();
            compiling = false;
        }
    }

    // A compile of Tamso's own shape (the options below, then sources that are there; no -Xlint,
    // whose path warnings a kept file manager would not repeat) goes through
    // a task with the kept file manager, so that jars that did not change are not opened and
    // indexed again; any other runs as javac's command line does, and so does one the task
    // refuses. Both give javac's text; a task that breaks gives a status from SYSTEM_ERROR on, and
    // Tamso compiles with javac.
    static int compile(JavaCompiler compiler, String[] arguments, PrintStream printed)
        throws IOException {
        List<String> options = new ArrayList<>(), sources = new ArrayList<>();
        boolean classPath = false;
        for (int i = 0; i < arguments.length; i++) {
            String argument = arguments[i];
            if (VALUED_OPTIONS.contains(argument) && i + 1 < arguments.length) {
                options.add(argument);
                options.add(arguments[++i]);
                classPath |= argument.equals("-classpath") || argument.equals("-cp");
            } else if (FLAGS.contains(argument)) {
                options.add(argument);
            } else if (argument.endsWith(".java") && new File(argument).isFile()) {
                sources.add(argument);
            } else {
                return compiler.run(null, printed, printed, arguments);
            }
        }
        if (!classPath || sources.isEmpty())
            return compiler.run(null, printed, printed, arguments);
        StandardJavaFileManager files = keptFiles(compiler, options);
        PrintWriter out = new PrintWriter(printed, true);
        JavaCompiler.CompilationTask task;
        try {
            task = compiler.getTask(out, files, null, options, null,
                                    files.getJavaFileObjectsFromStrings(sources));
        } catch (IllegalArgumentException refused) {
            return compiler.run(null, printed, printed, arguments);
        }
        try {
            return task.call() ? 0 : 1;
        } catch (RuntimeException broken) {
            keptPaths = null;
            return ABNORMAL;
        } finally {
            out.flush();
        }
    }

    // The file manager for compiles with `options`, kept while each compile sets again every
    // path (the valued options) that the one before set, so that none is left over from that one,
    // and while each entry of the paths it was given is as it was then: it holds on to what it
    // read of a jar, and to a folder's absence. Any change, and a fresh one reads the jars again.
    static StandardJavaFileManager keptFiles(JavaCompiler compiler, List<String> options)
        throws IOException {
        Set<String> paths = new HashSet<>();
        Map<String, String> entries = new HashMap<>();
        for (int i = 0; i + 1 < options.size(); i++) {
            String option = options.get(i);
            if (!VALUED_OPTIONS.contains(option))
                continue;
            String value = options.get(++i);
            paths.add(option.equals("-cp") ? "-classpath" : option);
            if (PATH_OPTIONS.contains(option))
                for (String entry : value.split(File.pathSeparator, -1))
                    entries.put(entry, entryState(entry));
        }
        if (keptFiles == null || keptPaths == null || !paths.containsAll(keptPaths) ||
            !keptEntriesAsTheyWere()) {
            if (keptFiles != null)
                keptFiles.close();
            keptFiles = compiler.getStandardFileManager(null, null, null);
            keptEntries = new HashMap<>();
        }
        keptPaths = paths;
        keptEntries.putAll(entries);
        return keptFiles;
    }

    static boolean keptEntriesAsTheyWere() {
        for (Map.Entry<String, String> entry : keptEntries.entrySet())
            if (!entryState(entry.getKey()).equals(entry.getValue()))
                return false;
        return true;
    }

    static String entryState(String entry) {
        File file = new File(entry);
        if (file.isFile())
            return file.length() + " " + file.lastModified();
        return file.isDirectory() ? "folder" : "none";
    }

    static Set<Thread> liveThreads() {
        Set<Thread> threads = new HashSet<>();
        for (Thread thread : Thread.getAllStackTraces().keySet())
            if (thread.isAlive())
                threads.add(thread);
        return threads;
    }

    // The launcher expands a class path given after -classpath, -cp or --class-path; the
    // compiler's API does not.
    static String[] expandClassPaths(String[] arguments) {
        String[] out = arguments.clone();
        for (int i = 0; i + 1 < out.length; i++)
            if (out[i].equals("-classpath") || out[i].equals("-cp") ||
                out[i].equals("--class-path"))
                out[i + 1] = expandClassPath(out[++i]);
        return out;
    }

    // As the launcher does it: an entry "*" or ending in "/*" that names no file stands for the
    // entries of its folder named NAME.jar or NAME.JAR, whatever they are (a folder, a dangling
    // link), in the folder's own order; a name holding the path separator could not be said on a
    // class path and is left out. A folder without any leaves the entry as it is.
    static String expandClassPath(String classPath) {
        if (classPath.indexOf('*') < 0)
            return classPath;
        List<String> entries = new ArrayList<>();
        for (String entry : classPath.split(File.pathSeparator, -1)) {
            List<String> jars = isWildcard(entry) ? jarsOf(entry) : Collections.<String>emptyList();
            if (jars.isEmpty())
                entries.add(entry);
            else
                entries.addAll(jars);
        }
        return String.join(File.pathSeparator, entries);
    }

    static boolean isWildcard(String entry) {
        return entry.endsWith("*") && (entry.length() == 1 || entry.endsWith("/*")) &&
            !new File(entry).exists();
    }

    static List<String> jarsOf(String wildcard) {
        String prefix = wildcard.substring(0, wildcard.length() - 1);
        String[] names = new File(prefix.isEmpty() ? "." : prefix).list();
        List<String> jars = new ArrayList<>();
        if (names == null)
            return jars;
        for (String name : names)
            if (name.length() >= 4 && (name.endsWith(".jar") || name.endsWith(".JAR")) &&
                !name.contains(File.pathSeparator))
                jars.add(prefix + name);
        return jars;
    }

    // The first compiles load the compiler and make the runtime compile it; done here, before
    // the server says it is ready, they do not slow the student's first ones. Three rounds of a
    // week's exercise and of two first tries full of mistakes (so that diagnostics are formatted
    // too), each compiled as a student's first compile is (-g too): read from files by a fresh
    // file manager of the compiler's own, against the class path the student's compiles use, the
    // classes written beside the sources. The last round's file manager is kept: the student's
    // first compile, which sets each of its paths again, finds the class path's jars read. The
    // sources are in a package of their own, in a scratch folder below `scratchParent` (empty:
    // the runtime's) that goes afterwards: no name of the project's stands for one they use, no
    // processor or plugin is looked for, nothing is written into the project, the diagnostics go
    // nowhere.
    static void warmUp(JavaCompiler compiler, String classPath, String scratchParent)
        throws IOException {
        Path scratch = scratchParent.isEmpty()
                           ? Files.createTempDirectory("tamso-warm-up")
                           : Files.createTempDirectory(Paths.get(scratchParent), "tamso-warm-up");
        try {
            Path folder = Files.createDirectories(scratch.resolve("tamso/warmup"));
            List<String> exercise = Collections.singletonList(warmUpSource(folder, "Exercise"));
            List<String> mistakes = Collections.singletonList(warmUpSource(folder, "Mistakes"));
            List<String> typo = Collections.singletonList(warmUpSource(folder, "Typo"));
            List<String> options = new ArrayList<>(
                Arrays.asList("-encoding", "UTF-8", "-proc:none", "-processorpath", "", "-g"));
            String expanded = expandClassPath(classPath);
            if (!expanded.isEmpty()) {
                options.add("-classpath");
                options.add(expanded);
            }
            Writer discarded = new Writer() {
                @Override
                public void write(char[] text, int offset, int length) {}

                @Override
                public void flush() {}

                @Override
                public void close() {}
            };
            for (int round = 0; round < 3; round++) {
                keptPaths = null; // each round as a first compile: with a fresh file manager
                StandardJavaFileManager files = keptFiles(compiler, options);
                for (List<String> sources : Arrays.asList(exercise, mistakes, typo))
                    compiler
                        .getTask(discarded, files, null, options, null,
                                 files.getJavaFileObjectsFromStrings(sources))
                        .call();
            }
            if (expanded.isEmpty())
                keptPaths = null; // the compiles' class path is not known
        } finally {
            removeAll(scratch);
        }
    }

    // A source shipped in the server's jar, copied into `folder`; its path.
    static String warmUpSource(Path folder, String className) throws IOException {
        Path source = folder.resolve(className + ".java");
        try (InputStream in =
                 CompileServer.class.getResourceAsStream("/warm-up/" + className + ".java")) {
            Files.copy(in, source);
        }
        return source.toString();
    }

    // Links are removed, never followed.
    static void removeAll(Path folder) throws IOException {
        Files.walkFileTree(folder, new SimpleFileVisitor<Path>() {
            @Override
            public FileVisitResult visitFile(Path file, BasicFileAttributes attributes)
                throws IOException {
                Files.delete(file);
                return FileVisitResult.CONTINUE;
            }

            @Override
            public FileVisitResult postVisitDirectory(Path directory, IOException failed)
                throws IOException {
                if (failed != null)
                    throw failed;
                Files.delete(directory);
                return FileVisitResult.CONTINUE;
            }
        });
    }

    // A server nobody compiles with gives its memory back: Tamso starts a new one when needed.
    static void startIdleWatch() {
        long poll = Math.max(1, Math.min(idleMillis, 1000));
        Thread watch = new Thread(() -> {
            for (;;) {
                long left = idleMillis - (System.currentTimeMillis() - lastUse);
                if (left <= 0 && !compiling)
                    Runtime.getRuntime().halt(IDLE_EXIT);
                try {
                    Thread.sleep(Math.max(left, poll));
                } catch (InterruptedException e) {
                    return;
                }
            }
        }, "idle watch");
        watch.setDaemon(true);
        watch.start();
    }
}
