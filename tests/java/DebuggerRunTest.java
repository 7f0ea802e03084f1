// The debugger helper end to end under one JDK: the real helper and a real program compiled with
// -g, started with the JDK's agent connecting out to the helper's port as a debug run starts it.
// One run walks the entry stop, steps with the library filtered out, variables and children, a
// deferred breakpoint on a line without code, threads and an uncaught exception thrown inside
// the JDK to `ended`; shorter runs end by `stop`, by closing the helper's input, by killing the
// program and by garbage.
// Connections from another user (as root only) and from a process that is not the program are
// refused while the program still attaches after them.
// Arguments: the helper's jar and the JDK's home.

import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.EOFException;
import java.io.File;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;
import java.util.stream.Stream;

public final class DebuggerRunTest {
    // Far beyond any answer: only there so that a helper that never answers fails the test.
    private static final long DEADLINE_SECONDS = 60;

    static final String[] CALC = {
        "package week;",
        "",
        "public class Calc {",
        "    private int total;",
        "    private String label = \"calc\";",
        "",
        "    static class Sleeper implements Runnable {",
        "        public void run() {",
        "            while (true) {",
        "                try {",
        "                    Thread.sleep(Long.MAX_VALUE); // @sleep",
        "                } catch (InterruptedException e) {",
        "                    return;",
        "                }",
        "            }",
        "        }",
        "    }",
        "",
        "    public static void main(String[] args) {",
        "        Calc calc = new Calc(); // @entry",
        "        String name = \"J\u00fcrgen\\t\\\"x\\\"\\\\\";",
        "        char letter = 'a';",
        "        double half = 3.5;",
        "        Object nothing = null;",
        "        int[] big = new int[1000000];",
        "        big[1] = 7;",
        "        Thread worker = new Thread(new Sleeper(), \"worker\");",
        "        worker.setDaemon(true);",
        "        worker.start();",
        "        while (worker.getState() != Thread.State.TIMED_WAITING)",
        "            Thread.yield();",
        "        int result = calc.divide(Math.abs(-12), 4); // @call",
        "        calc.total += result; // @after",
        "        new Later().greet(\"J\u00fcrgen\");",
        "        new Plain().twice(21);",
        "        int number = Integer.parseInt(\"x\"); // @parse",
        "        System.out.println(number);",
        "    }",
        "",
        "    int divide(int a, int b) {",
        "        int result = a / b; // @divide",
        "        total += result; // @total",
        "        return result;",
        "    }",
        "}",
    };
    static final String[] LATER = {
        "package week;",
        "",
        "class Later {",
        "    void greet(String who) {",
        "        String text = \"Hello \" + who;",
        "        // @blank",
        "",
        "        System.out.println(text); // @greet",
        "        Runnable inside = new Runnable() {",
        "            public void run() {",
        "                System.out.println(\"inside\"); // @inside",
        "            }",
        "        };",
        "        inside.run(); // @run",
        "    }",
        "}",
    };
    // Two threads that reach one line together.
    static final String[] PAIR = {
        "package week;",
        "",
        "import java.util.concurrent.CyclicBarrier;",
        "",
        "public class Pair {",
        "    public static void main(String[] args) throws Exception {",
        "        CyclicBarrier barrier = new CyclicBarrier(2);",
        "        Runnable work = () -> {",
        "            try {",
        "                barrier.await();",
        "            } catch (Exception e) {",
        "                return;",
        "            }",
        "            System.out.println(Thread.currentThread().getName()); // @work",
        "        };",
        "        Thread first = new Thread(work, \"first\"), second = new Thread(work, \"second\");",
        "        first.start();",
        "        second.start();",
        "        first.join();",
        "        second.join();",
        "    }",
        "}",
    };
    // Compiled without its variables' table.
    static final String[] PLAIN = {
        "package week;",
        "",
        "class Plain {",
        "    int twice(int number) {",
        "        return 2 * number; // @twice",
        "    }",
        "}",
    };

    private static int failures, checks;
    private static String jar, jdk;
    private static Path folder;

    public static void main(String[] args) throws Exception {
        jar = args[0];
        jdk = args[1];
        folder = Files.createTempDirectory("tamso-debugger-test");
        try {
            compileProgram();
            aWholeRun();
            stopEndsTheProgram();
            closedInputEndsTheProgram();
            killedProgramEndsTheRun();
            twoThreadsStopInTurn();
            garbageEndsTheHelper();
        } finally {
            deleteTree(folder);
        }
        if (failures > 0) {
            System.out.println("DebuggerRunTest (" + jdk + "): " + failures + " of " + checks +
                               " checks failed");
            System.exit(1);
        }
        System.out.println("DebuggerRunTest (" + jdk + "): " + checks + " checks passed");
    }

    static boolean check(boolean condition, String what) {
        checks++;
        if (!condition && failures++ < 40)
            System.out.println("FAIL: " + what);
        return condition;
    }

    static int lineOf(String[] source, String marker) {
        for (int i = 0; i < source.length; i++)
            if (source[i].contains("// " + marker))
                return i + 1;
        throw new IllegalArgumentException(marker);
    }

    // Plain without its variables' table first, then the others with -g against it.
    static void compileProgram() throws Exception {
        Path sources = Files.createDirectories(folder.resolve("src/week"));
        Files.write(sources.resolve("Calc.java"), Arrays.asList(CALC), StandardCharsets.UTF_8);
        Files.write(sources.resolve("Later.java"), Arrays.asList(LATER), StandardCharsets.UTF_8);
        Files.write(sources.resolve("Plain.java"), Arrays.asList(PLAIN), StandardCharsets.UTF_8);
        Files.write(sources.resolve("Pair.java"), Arrays.asList(PAIR), StandardCharsets.UTF_8);
        String classes = folder.resolve("classes").toString();
        javac("-g:source,lines", "-d", classes, sources.resolve("Plain.java").toString());
        javac("-g", "-encoding", "UTF-8", "-cp", classes, "-d", classes,
              sources.resolve("Calc.java").toString(), sources.resolve("Later.java").toString(),
              sources.resolve("Pair.java").toString());
    }

    static void javac(String... arguments) throws Exception {
        List<String> command = new ArrayList<>(Arrays.asList(jdk + "/bin/javac"));
        command.addAll(Arrays.asList(arguments));
        if (new ProcessBuilder(command).inheritIO().start().waitFor() != 0)
            throw new IllegalStateException("the program does not compile");
    }

    // The helper: its frames, read on a thread of their own.
    static final class Helper {
        final Process process;
        final DataOutputStream in;
        final BlockingQueue<List<String>> frames = new LinkedBlockingQueue<>();
        final Map<String, String> placed = new HashMap<>();
        final List<List<String>> reports = new ArrayList<>();
        final int port;

        Helper() throws Exception {
            process = new ProcessBuilder(jdk + "/bin/java", "-jar", jar)
                          .redirectError(ProcessBuilder.Redirect.INHERIT)
                          .start();
            in = new DataOutputStream(process.getOutputStream());
            Thread reader = new Thread(this::readFrames);
            reader.setDaemon(true);
            reader.start();
            List<String> hello = next("hello");
            check(hello.size() == 3 && hello.get(1).equals("tamso-debugger 1"),
                  "hello names the protocol: " + hello);
            port = Integer.parseInt(hello.get(2));
        }

        // Decoded here by hand, apart from the helper's own reader.
        private void readFrames() {
            try (DataInputStream out = new DataInputStream(process.getInputStream())) {
                while (true) {
                    int count = out.readInt();
                    List<String> fields = new ArrayList<>();
                    for (int i = 0; i < count; i++) {
                        byte[] field = new byte[out.readInt()];
                        out.readFully(field);
                        fields.add(new String(field, StandardCharsets.UTF_8));
                    }
                    frames.add(fields);
                }
            } catch (EOFException e) {
                frames.add(Arrays.asList("(end of output)"));
            } catch (IOException e) {
                frames.add(Arrays.asList("(output failed: " + e + ")"));
            }
        }

        void send(String... fields) throws IOException {
            in.writeInt(fields.length);
            for (String field : fields) {
                byte[] utf8 = field.getBytes(StandardCharsets.UTF_8);
                in.writeInt(utf8.length);
                in.write(utf8);
            }
            in.flush();
        }

        List<String> next() throws InterruptedException {
            List<String> frame = frames.poll(DEADLINE_SECONDS, TimeUnit.SECONDS);
            return frame == null ? Arrays.asList("(no answer)") : frame;
        }

        /// The next frame, which must be a `name`; a failed check and an end of the run if not.
        /// The `breakpoint` reports, which come whenever a class is prepared, go into `placed`
        /// on the way: the last ACTUAL_LINE for each SOURCE_PATH:LINE.
        List<String> next(String name) throws InterruptedException {
            List<String> frame = next();
            while (frame.get(0).equals("breakpoint") && !name.equals("breakpoint")) {
                placed(frame);
                frame = next();
            }
            if (!check(frame.get(0).equals(name), "expected " + name + ", got " + frame))
                throw new IllegalStateException("the run cannot go on");
            return frame;
        }

        /// Where the breakpoint on SOURCE_PATH:LINE went, once it is reported.
        String placedLine(String key) throws InterruptedException {
            while (!placed.containsKey(key))
                placed(next("breakpoint"));
            return placed.get(key);
        }

        /// The ACTUAL_LINEs reported so far for a breakpoint, in order.
        List<String> reportsFor(String path, int line) {
            List<String> lines = new ArrayList<>();
            for (List<String> report : reports)
                if (report.get(1).equals(path) && report.get(2).equals("" + line))
                    lines.add(report.get(3));
            return lines;
        }

        private void placed(List<String> frame) {
            check(frame.size() == 4, "a breakpoint report of 4 fields: " + frame);
            placed.put(frame.get(1) + ":" + frame.get(2), frame.get(3));
            reports.add(frame);
        }

        boolean ends() throws InterruptedException {
            return process.waitFor(DEADLINE_SECONDS, TimeUnit.SECONDS) && process.exitValue() == 0;
        }

        void kill() { process.destroyForcibly(); }
    }

    /// The program's exit status; -1 if it does not end.
    static int exitStatus(Process program) throws InterruptedException {
        return program.waitFor(DEADLINE_SECONDS, TimeUnit.SECONDS) ? program.exitValue() : -1;
    }

    static Process startProgram(int port, Path output) throws IOException {
        return startProgram(port, output, "week.Calc");
    }

    static Process startProgram(int port, Path output, String mainClass) throws IOException {
        return new ProcessBuilder(jdk + "/bin/java",
                                  "-agentlib:jdwp=transport=dt_socket,server=n,suspend=y,"
                                      + "address=127.0.0.1:" + port,
                                  "-cp", folder.resolve("classes").toString(), mainClass)
            .redirectInput(ProcessBuilder.Redirect.from(new File("/dev/null")))
            .redirectOutput(output.toFile())
            .redirectErrorStream(true)
            .start();
    }

    // A stopped frame's rows, 6 fields each.
    static List<List<String>> frameRows(List<String> frame, int from) {
        List<List<String>> rows = new ArrayList<>();
        for (int i = from; i + 6 <= frame.size(); i += 6)
            rows.add(frame.subList(i, i + 6));
        check((frame.size() - from) % 6 == 0, "frames come in rows of 6: " + frame);
        return rows;
    }

    static List<List<String>> valueRows(List<String> frame, int from) {
        List<List<String>> rows = new ArrayList<>();
        for (int i = from; i + 5 <= frame.size(); i += 5)
            rows.add(frame.subList(i, i + 5));
        check((frame.size() - from) % 5 == 0, "values come in rows of 5: " + frame);
        return rows;
    }

    static List<String> row(List<List<String>> rows, String name) {
        for (List<String> row : rows)
            if (row.get(0).equals(name))
                return row;
        check(false, "no row " + name + " in " + rows);
        return Arrays.asList(name, "", "", "0", "0");
    }

    static List<String> names(List<List<String>> rows) {
        List<String> names = new ArrayList<>();
        for (List<String> row : rows)
            names.add(row.get(0));
        return names;
    }

    /// After a step or continue: `running`, then the stop, checked for its reason and top frame.
    static List<String> stopAfter(Helper helper, String reason, String method, int line,
                                  String... command) throws Exception {
        helper.send(command);
        helper.next("running");
        List<String> stop = helper.next("stopped");
        List<String> top = frameRows(stop, 5).get(0);
        check(stop.get(2).equals(reason) && top.get(2).equals(method) &&
                  top.get(4).equals(Integer.toString(line)),
              Arrays.toString(command) + " stops (" + reason + ") in " + method + " at " + line +
                  ": " + stop);
        return stop;
    }

    static List<String> continueToStop(Helper helper) throws Exception {
        helper.send("continue");
        helper.next("running");
        return helper.next("stopped");
    }

    static void aWholeRun() throws Exception {
        Helper helper = new Helper();
        Process program = null;
        try {
            helper.send("launch", "week.Calc");
            impostorsAreRefused(helper);
            program = startProgram(helper.port, folder.resolve("whole-run.txt"));
            helper.next("attached");

            List<String> entry = helper.next("stopped");
            String thread = entry.get(1);
            check(entry.subList(2, 5).equals(Arrays.asList("entry", "", "")),
                  "the first stop is the entry: " + entry);
            List<List<String>> frames = frameRows(entry, 5);
            check(frames.size() == 1 && frames.get(0).equals(Arrays.asList(
                                            "0", "week.Calc", "main(String[])", "week/Calc.java",
                                            "" + lineOf(CALC, "@entry"), "1")),
                  "the entry stop is at main's first line: " + frames);

            // A breakpoint in a loaded class answers at once; one in a class not loaded waits.
            int call = lineOf(CALC, "@call"), blank = lineOf(LATER, "@blank");
            helper.send("breakpoint", "week/Later.java", "" + blank, "1");
            // One in an anonymous class, one in a class without its variables' table.
            int inside = lineOf(LATER, "@inside"), twice = lineOf(PLAIN, "@twice");
            helper.send("breakpoint", "week/Later.java", "" + inside, "1");
            helper.send("breakpoint", "week/Plain.java", "" + twice, "1");
            helper.send("breakpoint", "week/Plain.java", "" + twice, "0");
            helper.send("breakpoint", "week/Plain.java", "" + twice, "1");
            helper.send("breakpoint", "week/Calc.java", "" + call, "1");
            check(helper.placedLine("week/Calc.java:" + call).equals("" + call),
                  "a breakpoint on a line with code stays there");

            stopAfter(helper, "step", "main(String[])", lineOf(CALC, "@entry") + 1, "step-over",
                      thread);
            stopAfter(helper, "breakpoint", "main(String[])", call, "continue");
            // A line without code in a loaded class moves at once (the blank line before main).
            int beforeMain = lineOf(CALC, "@entry") - 2;
            helper.send("breakpoint", "week/Calc.java", "" + beforeMain, "1");
            check(helper.placedLine("week/Calc.java:" + beforeMain)
                      .equals("" + lineOf(CALC, "@entry")),
                  "a breakpoint before main moves to its first line");
            helper.send("breakpoint", "week/Calc.java", "" + beforeMain, "0");
            variablesOfMain(helper, thread, false);

            // Into divide past Math.abs, over its first line, and out again.
            List<String> into = stopAfter(helper, "step", "divide(int, int)",
                                          lineOf(CALC, "@divide"), "step-into", thread);
            check(frameRows(into, 5).get(1).subList(1, 5).equals(
                      Arrays.asList("week.Calc", "main(String[])", "week/Calc.java", "" + call)),
                  "the caller's frame follows: " + into);
            helper.send("variables", thread, "0");
            List<List<String>> divide = valueRows(helper.next("variables"), 3);
            check(names(divide).equals(Arrays.asList("a", "b", "this")) &&
                      row(divide, "a").equals(Arrays.asList("a", "int", "12", "0", "0")) &&
                      row(divide, "this").subList(1, 3).equals(Arrays.asList("week.Calc", "Calc")),
                  "the arguments, then this: " + divide);
            stopAfter(helper, "step", "divide(int, int)", lineOf(CALC, "@total"), "step-over",
                      thread);
            helper.send("variables", thread, "0");
            check(row(valueRows(helper.next("variables"), 3), "result")
                      .equals(Arrays.asList("result", "int", "3", "0", "0")),
                  "a local appears once assigned");
            stopAfter(helper, "step", "main(String[])", call, "step-out", thread);
            stopAfter(helper, "step", "main(String[])", lineOf(CALC, "@after"), "step-over",
                      thread);
            variablesOfMain(helper, thread, true);

            threadsAndTheirFrames(helper, thread);

            // The deferred breakpoint goes in with Later, moved to its next line with code.
            int greet = lineOf(LATER, "@greet");
            List<String> later = continueToStop(helper);
            check(helper.reportsFor("week/Later.java", blank).equals(Arrays.asList("" + greet)),
                  "the deferred breakpoint moves to the next line with code, once: " +
                      helper.reports);
            check(later.get(2).equals("breakpoint") &&
                      frameRows(later, 5).get(0).equals(Arrays.asList(
                          "0", "week.Later", "greet(String)", "week/Later.java", "" + greet, "1")),
                  "it stops there: " + later);
            helper.send("variables", thread, "0");
            List<List<String>> greetRows = valueRows(helper.next("variables"), 3);
            check(names(greetRows).equals(Arrays.asList("who", "text", "this")) &&
                      row(greetRows, "text").get(2).equals("\"Hello J\u00fcrgen\""),
                  "Later's variables: " + greetRows);
            anonymousClassAndNoVariables(helper, thread);

            // Integer.parseInt("x") throws inside the JDK; the student's call is in the frames.
            helper.send("continue");
            helper.next("running");
            List<String> thrown = helper.next("stopped");
            check(thrown.subList(2, 5).equals(Arrays.asList(
                      "exception", "java.lang.NumberFormatException", "For input string: \"x\"")),
                  "the uncaught exception, its class and message: " + thrown.subList(0, 5));
            List<List<String>> thrownFrames = frameRows(thrown, 5);
            check(thrownFrames.get(0).get(5).equals("0") &&
                      thrownFrames.get(0).get(1).startsWith("java.lang."),
                  "the exception stops inside the JDK: " + thrownFrames.get(0));
            List<String> own = null;
            for (List<String> frame : thrownFrames)
                if (own == null && frame.get(5).equals("1"))
                    own = frame;
            check(own != null && own.subList(1, 5).equals(
                                     Arrays.asList("week.Calc", "main(String[])", "week/Calc.java",
                                                   "" + lineOf(CALC, "@parse"))),
                  "the deepest own frame is the student's call: " + own);

            helper.send("continue");
            helper.next("running");
            helper.next("ended");
            check(helper.ends(), "the helper exits 0 after ended");
            check(exitStatus(program) == 1,
                  "the program ended by its exception: " + exitStatus(program));
            String output = new String(Files.readAllBytes(folder.resolve("whole-run.txt")),
                                       StandardCharsets.UTF_8);
            check(output.contains("Hello J\u00fcrgen") && output.contains("NumberFormatException"),
                  "the program ran on in its own output: " + output);
        } finally {
            helper.kill();
            if (program != null)
                program.destroyForcibly();
        }
    }

    // The breakpoint inside the anonymous class first goes to Later's next line with code, then
    // to its own line once the anonymous class is prepared, and stops there; Plain, without its
    // variables' table, shows its argument as arg0.
    static void anonymousClassAndNoVariables(Helper helper, String thread) throws Exception {
        int inside = lineOf(LATER, "@inside");
        List<String> stop = continueToStop(helper);
        check(helper.reportsFor("week/Later.java", inside).equals(Arrays.asList("" + inside)),
              "the breakpoint stays on its line in the anonymous class, moved nowhere before: " +
                  helper.reports);
        check(frameRows(stop, 5).get(0).equals(
                  Arrays.asList("0", "week.Later$1", "run()", "week/Later.java", "" + inside, "1")),
              "it stops inside the anonymous class: " + stop);

        int twice = lineOf(PLAIN, "@twice");
        stop = continueToStop(helper);
        check(helper.reportsFor("week/Plain.java", twice).equals(Arrays.asList("" + twice)),
              "the breakpoint set, cleared and set again goes in once: " + helper.reports);
        check(frameRows(stop, 5).get(0).equals(Arrays.asList("0", "week.Plain", "twice(int)",
                                                             "week/Plain.java", "" + twice, "1")),
              "it stops in Plain: " + stop);
        helper.send("variables", thread, "0");
        List<List<String>> rows = valueRows(helper.next("variables"), 3);
        check(names(rows).equals(Arrays.asList("arg0", "this")) &&
                  row(rows, "arg0").equals(Arrays.asList("arg0", "int", "21", "0", "0")),
              "without a variables' table: the arguments as arg0..., then this: " + rows);
    }

    // While the program is not started: another user's connection (when this runs as root),
    // then one of this user's that is not the program; each refused.
    static void impostorsAreRefused(Helper helper) throws Exception {
        String connect = "exec 3<>/dev/tcp/127.0.0.1/$TAMSO_PORT && read -t 60 <&3";
        if (System.getProperty("user.name").equals("root")) {
            Process nobody = impostor(helper, "setpriv", "--reuid=nobody", "--regid=nogroup",
                                      "--clear-groups", "bash", "-c", connect);
            List<String> refused = helper.next("refused");
            check(refused.size() == 2 && refused.get(1).contains("another user"),
                  "another user's connection is refused: " + refused);
            check(nobody.waitFor(DEADLINE_SECONDS, TimeUnit.SECONDS),
                  "the other user's connection is closed");
        } else {
            System.out.println("SKIP: the other-user check needs root to connect as nobody");
        }
        Process stranger = impostor(helper, "bash", "-c", connect);
        List<String> refused = helper.next("refused");
        check(refused.size() == 2 && refused.get(1).contains("not come from the started program"),
              "a connection of this user's from another program is refused: " + refused);
        check(stranger.waitFor(DEADLINE_SECONDS, TimeUnit.SECONDS),
              "the stranger's connection is closed");
    }

    static Process impostor(Helper helper, String... command) throws IOException {
        ProcessBuilder builder = new ProcessBuilder(command).inheritIO();
        builder.environment().put("TAMSO_PORT", Integer.toString(helper.port));
        return builder.start();
    }

    static void variablesOfMain(Helper helper, String thread, boolean afterDivide)
        throws Exception {
        helper.send("variables", thread, "0");
        List<String> answer = helper.next("variables");
        check(answer.subList(1, 3).equals(Arrays.asList(thread, "0")), "variables name the frame");
        List<List<String>> rows = valueRows(answer, 3);
        List<String> expectedNames = new ArrayList<>(
            Arrays.asList("args", "calc", "name", "letter", "half", "nothing", "big", "worker"));
        if (afterDivide)
            expectedNames.add("result");
        check(names(rows).equals(expectedNames),
              "the visible locals in declaration order, no this: " + names(rows));
        String[][] leaves = {
            {"name", "String", "\"J\u00fcrgen\\t\\\"x\\\"\\\\\"", "0", "0"},
            {"letter", "char", "'a'", "0", "0"},
            {"half", "double", "3.5", "0", "0"},
            {"nothing", "Object", "null", "0", "0"},
        };
        for (String[] leaf : leaves)
            check(row(rows, leaf[0]).equals(Arrays.asList(leaf)), "a leaf: " + row(rows, leaf[0]));
        List<String> args = row(rows, "args");
        check(args.subList(1, 3).equals(Arrays.asList("String[]", "String[0]")) &&
                  args.get(4).equals("0") && !args.get(3).equals("0"),
              "an empty array: " + args);
        List<String> big = row(rows, "big");
        check(big.subList(1, 3).equals(Arrays.asList("int[]", "int[1000000]")) &&
                  big.get(4).equals("1000000"),
              "a big array: " + big);

        // The first 100 elements at once, a range cut at the array's end, and an object's fields.
        helper.send("children", big.get(3), "0", "100");
        List<String> first = helper.next("children");
        List<List<String>> elements = valueRows(first, 3);
        check(first.subList(1, 3).equals(Arrays.asList(big.get(3), "0")) &&
                  elements.size() == 100 &&
                  elements.get(1).equals(Arrays.asList("[1]", "int", "7", "0", "0")) &&
                  elements.get(99).equals(Arrays.asList("[99]", "int", "0", "0", "0")),
              "the array's first 100 elements");
        helper.send("children", big.get(3), "999998", "100");
        check(names(valueRows(helper.next("children"), 3))
                  .equals(Arrays.asList("[999998]", "[999999]")),
              "a range ends with the array");
        List<String> calc = row(rows, "calc");
        check(calc.subList(1, 3).equals(Arrays.asList("week.Calc", "Calc")) &&
                  calc.get(4).equals("2"),
              "an object and its count of fields: " + calc);
        helper.send("children", calc.get(3), "0", "10");
        check(valueRows(helper.next("children"), 3)
                  .equals(Arrays.asList(
                      Arrays.asList("total", "int", afterDivide ? "3" : "0", "0", "0"),
                      Arrays.asList("label", "String", "\"calc\"", "0", "0"))),
              "the object's fields in declaration order");
        helper.send("children", "999999999", "0", "10");
        check(helper.next("error").size() == 2, "an unknown id is an error");
    }

    static void threadsAndTheirFrames(Helper helper, String mainThread) throws Exception {
        helper.send("threads");
        List<String> answer = helper.next("threads");
        check((answer.size() - 1) % 3 == 0, "threads come in rows of 3");
        String worker = null;
        boolean main = false;
        for (int i = 1; i + 3 <= answer.size(); i += 3) {
            if (answer.get(i + 1).equals("main"))
                main = answer.get(i).equals(mainThread);
            if (answer.get(i + 1).equals("worker")) {
                worker = answer.get(i);
                check(answer.get(i + 2).equals("sleeping"), "the worker sleeps: " + answer);
            }
        }
        check(main && worker != null, "main and the worker are listed: " + answer);
        if (worker == null)
            return;
        helper.send("frames", worker);
        List<String> frames = helper.next("frames");
        List<List<String>> rows = frameRows(frames, 2);
        check(frames.get(1).equals(worker) && rows.get(0).get(5).equals("0") &&
                  rows.get(rows.size() - 1).get(5).equals("0"),
              "the worker's stack starts and ends in the JDK: " + rows);
        boolean run = false;
        for (List<String> row : rows)
            run |= row.subList(1, 6).equals(Arrays.asList(
                "week.Calc$Sleeper", "run()", "week/Calc.java", "" + lineOf(CALC, "@sleep"), "1"));
        check(run, "the worker's own frame is Sleeper.run: " + rows);
        // Thread.sleep's native frame has no variables to read, and says so with no rows.
        helper.send("variables", worker, "0");
        List<String> sleeping = helper.next();
        check(sleeping.equals(Arrays.asList("variables", worker, "0")),
              "a native frame's variables: " + sleeping);
    }

    // A breakpoint set before the program attaches waits for its class, and there is no entry
    // stop then; stop ends the program with status 1, then `ended`.
    static void stopEndsTheProgram() throws Exception {
        Helper helper = new Helper();
        Process program = null;
        try {
            helper.send("launch", "week.Calc");
            int divide = lineOf(CALC, "@divide");
            helper.send("breakpoint", "week/Calc.java", "" + divide, "1");
            program = startProgram(helper.port, folder.resolve("stop.txt"));
            helper.next("attached");
            List<String> stop = helper.next("stopped");
            check(stop.get(2).equals("breakpoint") &&
                      frameRows(stop, 5).get(0).subList(1, 5).equals(Arrays.asList(
                          "week.Calc", "divide(int, int)", "week/Calc.java", "" + divide)),
                  "the first stop is the breakpoint set before: " + stop);
            check(("" + divide).equals(helper.placed.get("week/Calc.java:" + divide)),
                  "it was reported as placed: " + helper.placed);
            helper.send("stop");
            helper.next("ended");
            check(helper.ends(), "the helper exits 0 after stop");
            check(program.waitFor(DEADLINE_SECONDS, TimeUnit.SECONDS) && program.exitValue() == 1,
                  "stop ends the program with status 1");
        } finally {
            helper.kill();
            if (program != null)
                program.destroyForcibly();
        }
    }

    // Tamso gone: the helper's input closes, and the program goes with it.
    static void closedInputEndsTheProgram() throws Exception {
        Helper helper = new Helper();
        Process program = null;
        try {
            helper.send("launch", "week.Calc");
            program = startProgram(helper.port, folder.resolve("closed.txt"));
            helper.next("attached");
            helper.next("stopped");
            helper.in.close();
            check(helper.ends(), "the helper exits 0 when its input closes");
            check(program.waitFor(DEADLINE_SECONDS, TimeUnit.SECONDS) && program.exitValue() == 1,
                  "the program ends with the helper");
        } finally {
            helper.kill();
            if (program != null)
                program.destroyForcibly();
        }
    }

    // Both threads stop at the breakpoint, one after the other, however close together they
    // reach it; two continues let the program end.
    static void twoThreadsStopInTurn() throws Exception {
        Helper helper = new Helper();
        Process program = null;
        try {
            helper.send("launch", "week.Pair");
            int work = lineOf(PAIR, "@work");
            helper.send("breakpoint", "week/Pair.java", "" + work, "1");
            program = startProgram(helper.port, folder.resolve("pair.txt"), "week.Pair");
            helper.next("attached");
            List<String> threads = new ArrayList<>();
            for (int i = 0; i < 2; i++) {
                List<String> stop = i == 0 ? helper.next("stopped") : continueToStop(helper);
                List<String> top = frameRows(stop, 5).get(0);
                check(stop.get(2).equals("breakpoint") && top.get(1).equals("week.Pair") &&
                          top.get(4).equals("" + work),
                      "a thread stops at the breakpoint: " + stop);
                List<String> proxy = frameRows(stop, 5).get(1);
                check(proxy.get(1).startsWith("week.Pair$$Lambda") && proxy.get(5).equals("0"),
                      "the lambda's proxy class is not the student's: " + proxy);
                threads.add(stop.get(1));
            }
            check(!threads.get(0).equals(threads.get(1)), "each thread stops once: " + threads);
            helper.send("continue");
            helper.next("running");
            helper.next("ended");
            check(helper.ends(), "the helper exits 0 after ended");
            check(exitStatus(program) == 0, "the program ends after both: " + exitStatus(program));
        } finally {
            helper.kill();
            if (program != null)
                program.destroyForcibly();
        }
    }

    // The program killed while it is stopped, as Stop in the main window does: `ended`.
    static void killedProgramEndsTheRun() throws Exception {
        Helper helper = new Helper();
        Process program = null;
        try {
            helper.send("launch", "week.Calc");
            program = startProgram(helper.port, folder.resolve("killed.txt"));
            helper.next("attached");
            helper.next("stopped");
            program.destroyForcibly();
            helper.next("ended");
            check(helper.ends(), "the helper exits 0 after the program is killed");
        } finally {
            helper.kill();
            if (program != null)
                program.destroyForcibly();
        }
    }

    // A broken frame before the program starts: the helper ends by itself.
    static void garbageEndsTheHelper() throws Exception {
        Helper helper = new Helper();
        try {
            helper.send("threads");
            check(helper.next("threads").size() == 1, "no threads before the program");
            helper.send("continue");
            check(helper.next("error").size() == 2, "continue before the program is an error");
            OutputStream raw = helper.in;
            raw.write(new byte[] {0x7f, 1, 2, 3, 4, 5});
            raw.flush();
            check(helper.ends(), "the helper exits on a broken frame");
        } finally {
            helper.kill();
        }
    }

    static void deleteTree(Path root) throws IOException {
        try (Stream<Path> paths = Files.walk(root)) {
            paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        }
    }
}
