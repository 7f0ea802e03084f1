// A debugger step's time with 10,000 objects on the program's heap, against the same program with
// 10, in one session: from `step-over` to `stopped`, and on to the frame's variables and the first
// 100 elements of its array of 1,000,000 ints, as the debugger window asks for them at each stop.
//   java -cp bench.jar DebugStepBench HELPER_JAR [JAVA_HOME] [STEPS]
//   (defaults: /usr/lib/jvm/default-java, 200)

import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

public final class DebugStepBench {
    static final String[] PROGRAM = {
        "import java.util.ArrayList;",
        "import java.util.List;",
        "",
        "public class Heap {",
        "    static final class Node {",
        "        final int value;",
        "        final String name;",
        "        Node(int value) { this.value = value; name = \"node \" + value; }",
        "    }",
        "",
        "    public static void main(String[] args) {",
        "        List<Node> nodes = new ArrayList<>();",
        "        for (int i = 0; i < Integer.parseInt(args[0]); i++)",
        "            nodes.add(new Node(i));",
        "        int[] big = new int[1000000];",
        "        long sum = 0;",
        "        for (int i = 0; ; i++) {",
        "            sum += i;",
        "            big[i % big.length] = (int)sum;",
        "        }",
        "    }",
        "}",
    };
    static final int LOOP_LINE = 18;

    public static void main(String[] args) throws Exception {
        String jar = args[0];
        String home = args.length > 1 ? args[1] : "/usr/lib/jvm/default-java";
        int steps = args.length > 2 ? Integer.parseInt(args[2]) : 200;
        Path folder = Files.createTempDirectory("tamso-step-bench");
        Files.write(folder.resolve("Heap.java"), Arrays.asList(PROGRAM));
        if (new ProcessBuilder(home + "/bin/javac", "-g", "-d", folder.toString(),
                               folder.resolve("Heap.java").toString())
                .inheritIO()
                .start()
                .waitFor() != 0)
            throw new IllegalStateException("javac failed");
        Run small = new Run(jar, home, folder, 10), large = new Run(jar, home, folder, 10_000);
        List<Double> smallStep = new ArrayList<>(), largeStep = new ArrayList<>();
        List<Double> smallAll = new ArrayList<>(), largeAll = new ArrayList<>();
        for (int i = 0; i < steps; i++) { // alternated, so that both see the same machine
            small.step(smallStep, smallAll);
            large.step(largeStep, largeAll);
        }
        small.end();
        large.end();
        System.out.printf("step, median ms:               10 objects %.2f, 10,000 objects %.2f,"
                              + " ratio %.2f%n",
                          median(smallStep), median(largeStep),
                          median(largeStep) / median(smallStep));
        System.out.printf("step + variables + 100 elements: 10 objects %.2f, 10,000 objects %.2f,"
                              + " ratio %.2f (slowest %.2f)%n",
                          median(smallAll), median(largeAll), median(largeAll) / median(smallAll),
                          largeAll.stream().mapToDouble(d -> d).max().getAsDouble());
        for (File file : folder.toFile().listFiles())
            file.delete();
        folder.toFile().delete();
    }

    static double median(List<Double> values) {
        List<Double> sorted = new ArrayList<>(values);
        sorted.sort(null);
        return sorted.get(sorted.size() / 2);
    }

    // One helper and its program, stopped in the loop.
    static final class Run {
        final Process helper, program;
        final DataOutputStream in;
        final DataInputStream out;
        final String thread;

        Run(String jar, String home, Path folder, int objects) throws Exception {
            helper = new ProcessBuilder(home + "/bin/java", "-jar", jar)
                         .redirectError(ProcessBuilder.Redirect.INHERIT)
                         .start();
            in = new DataOutputStream(helper.getOutputStream());
            out = new DataInputStream(helper.getInputStream());
            String port = expect("hello").get(2);
            send("launch", "Heap");
            send("breakpoint", "Heap.java", "" + LOOP_LINE, "1");
            program = new ProcessBuilder(home + "/bin/java",
                                         "-agentlib:jdwp=transport=dt_socket,server=n,suspend=y,"
                                             + "address=127.0.0.1:" + port,
                                         "-cp", folder.toString(), "Heap", "" + objects)
                          .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                          .start();
            List<String> frame;
            do
                frame = read();
            while (!frame.get(0).equals("stopped"));
            thread = frame.get(1);
            send("breakpoint", "Heap.java", "" + LOOP_LINE, "0");
        }

        void step(List<Double> stepTimes, List<Double> allTimes) throws IOException {
            long start = System.nanoTime();
            send("step-over", thread);
            expect("running");
            expect("stopped");
            stepTimes.add((System.nanoTime() - start) / 1e6);
            send("variables", thread, "0");
            List<String> variables = expect("variables");
            String bigId = variables.get(variables.indexOf("big") + 3);
            send("children", bigId, "0", "100");
            expect("children");
            allTimes.add((System.nanoTime() - start) / 1e6);
        }

        void end() throws Exception {
            send("stop");
            expect("ended");
            helper.waitFor();
            program.waitFor();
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

        List<String> read() throws IOException {
            List<String> fields = new ArrayList<>();
            for (int count = out.readInt(); count > 0; count--) {
                byte[] field = new byte[out.readInt()];
                out.readFully(field);
                fields.add(new String(field, StandardCharsets.UTF_8));
            }
            return fields;
        }

        List<String> expect(String name) throws IOException {
            List<String> frame = read();
            if (!frame.get(0).equals(name))
                throw new IllegalStateException("expected " + name + ", got " + frame);
            return frame;
        }
    }
}
