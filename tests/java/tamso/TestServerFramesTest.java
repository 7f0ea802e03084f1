// The warm test runner's side of its protocol under random frames: requests of random arguments
// read back whole, cut or corrupted ones end in an IOException and nothing else, a request's java
// launcher arguments are taken apart as the launcher takes them, and the output frames carry every
// byte printed while the stream is open, none while it is closed. A fixed seed per run keeps a
// failure repeatable; the seed can be changed with -Dseed=N.
package tamso;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.EOFException;
import java.io.IOException;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Random;

public final class TestServerFramesTest {
    private static int failures;

    public static void main(String[] args) throws IOException {
        long seed = Long.getLong("seed", 20270103L);
        Random random = new Random(seed);
        int rounds = 2000, outputs = rounds / 10;
        for (int round = 0; round < rounds; round++) {
            requestsReadBack(random);
            cutRequestsFail(random);
            corruptedRequestsFailCleanly(random);
            launcherArgumentsTakenApart(random);
            if (round % (rounds / outputs) == 0)
                outputFramesCarryWhatIsOpen(random);
        }
        if (failures > 0) {
            System.out.println("TestServerFramesTest: " + failures + " failed, seed " + seed);
            System.exit(1);
        }
        System.out.println("TestServerFramesTest: " + (4 * rounds + outputs) + " passed, 0 failed");
    }

    private static void check(boolean condition, String what) {
        if (!condition && failures++ < 20)
            System.out.println("FAIL: " + what);
    }

    // Any text, lone surrogates left out: UTF-8 cannot carry those.
    static String randomText(Random random) {
        StringBuilder text = new StringBuilder();
        int length = random.nextInt(4) == 0 ? random.nextInt(3000) : random.nextInt(12);
        while (text.length() < length) {
            int codePoint = random.nextBoolean() ? random.nextInt(0x80) : random.nextInt(0x110000);
            if (codePoint < 0xD800 || codePoint > 0xDFFF)
                text.appendCodePoint(codePoint);
        }
        return text.toString();
    }

    static byte[] request(String[] arguments) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(bytes);
        out.writeInt(arguments.length);
        for (String argument : arguments) {
            byte[] utf8 = argument.getBytes(StandardCharsets.UTF_8);
            out.writeInt(utf8.length);
            out.write(utf8);
        }
        return bytes.toByteArray();
    }

    static String[] randomArguments(Random random) {
        String[] arguments = new String[random.nextInt(20)];
        for (int i = 0; i < arguments.length; i++)
            arguments[i] = randomText(random);
        return arguments;
    }

    static void requestsReadBack(Random random) throws IOException {
        List<String[]> sent = new ArrayList<>();
        ByteArrayOutputStream stream = new ByteArrayOutputStream();
        for (int i = random.nextInt(4); i >= 0; i--) {
            String[] arguments = randomArguments(random);
            sent.add(arguments);
            stream.write(request(arguments));
        }
        DataInputStream in = new DataInputStream(new ByteArrayInputStream(stream.toByteArray()));
        for (String[] arguments : sent)
            check(Arrays.equals(TestServer.readRequest(in), arguments), "a request read back");
        try {
            TestServer.readRequest(in);
            check(false, "a request read past the stream's end");
        } catch (EOFException expected) {
        }
    }

    static void cutRequestsFail(Random random) throws IOException {
        byte[] whole = request(randomArguments(random));
        int cut = random.nextInt(whole.length);
        try {
            TestServer.readRequest(
                new DataInputStream(new ByteArrayInputStream(Arrays.copyOf(whole, cut))));
            check(false, "a request cut at " + cut + " of " + whole.length + " was read");
        } catch (EOFException expected) {
        }
    }

    static void corruptedRequestsFailCleanly(Random random) throws IOException {
        byte[] bytes = request(randomArguments(random));
        for (int i = random.nextInt(4); i >= 0; i--)
            bytes[random.nextInt(bytes.length)] = (byte) random.nextInt(256);
        if (random.nextInt(4) == 0) // a huge or negative count or length up front
            bytes[random.nextInt(Math.min(bytes.length, 8))] = (byte) (0x80 | random.nextInt(128));
        try {
            String[] arguments =
                TestServer.readRequest(new DataInputStream(new ByteArrayInputStream(bytes)));
            check(arguments.length <= TestServer.MAX_ARGUMENTS, "an argument count past the limit");
        } catch (IOException expected) {
        } catch (RuntimeException | OutOfMemoryError unexpected) {
            check(false, "a corrupted request threw " + unexpected);
        }
    }

    // -Dname=value options and -cp before the launcher's class, its own arguments after it, as
    // Tamso writes them for the java launcher; anything else before the class is no request of
    // the launcher's, and random arguments never break the reading.
    static void launcherArgumentsTakenApart(Random random) {
        List<String> arguments = new ArrayList<>();
        List<String[]> properties = new ArrayList<>();
        for (int i = random.nextInt(4); i > 0; i--) {
            String[] property = {randomText(random).replace("=", ""), randomText(random)};
            properties.add(property);
            arguments.add("-D" + property[0] + "=" + property[1]);
        }
        String classPath = randomText(random);
        arguments.add(random.nextBoolean() ? "-cp" : "-classpath");
        arguments.add(classPath);
        boolean stray = random.nextInt(5) == 0;
        if (stray)
            arguments.add("-X" + randomText(random));
        arguments.add(TestServer.LAUNCHER);
        String[] launcher = randomArguments(random);
        arguments.addAll(Arrays.asList(launcher));
        TestServer.Run run = run(arguments.toArray(new String[0]));
        check(run.classPath.equals(classPath), "the class path");
        check(run.properties.size() == properties.size(), "the properties' count");
        for (int i = 0; i < Math.min(properties.size(), run.properties.size()); i++)
            check(Arrays.equals(run.properties.get(i), properties.get(i)), "a property");
        check(stray ? run.launcherArguments == null
                    : Arrays.equals(run.launcherArguments, launcher),
              "the launcher's arguments");
        run(randomArguments(random));
    }

    static TestServer.Run run(String[] arguments) {
        PrintStream nowhere = new PrintStream(new ByteArrayOutputStream());
        return new TestServer.Run(arguments, nowhere, nowhere, false);
    }

    // Whatever is printed, in whatever pieces, while the stream is open comes out as 'O' frames
    // of whole lengths whose bytes, joined, are the printed bytes; what is printed while it is
    // closed does not.
    static void outputFramesCarryWhatIsOpen(Random random) throws IOException {
        ByteArrayOutputStream answers = new ByteArrayOutputStream();
        TestServer.FrameStream stream = new TestServer.FrameStream(new DataOutputStream(answers));
        ByteArrayOutputStream printed = new ByteArrayOutputStream();
        boolean open = true;
        for (int i = random.nextInt(40); i >= 0; i--) {
            int size = random.nextInt(4) == 0 ? random.nextInt(400000) : random.nextInt(40);
            byte[] piece = new byte[size];
            random.nextBytes(piece);
            int offset = random.nextInt(Math.min(size, 8) + 1);
            int length = size - offset;
            if (random.nextBoolean() && length > 0) {
                stream.write(piece[offset]);
                if (open)
                    printed.write(piece[offset]);
            } else {
                stream.write(piece, offset, length);
                if (open)
                    printed.write(piece, offset, length);
            }
            int turn = random.nextInt(10);
            if (turn == 0) {
                stream.flush();
            } else if (turn == 1) {
                stream.close();
                open = false;
            } else if (turn == 2) {
                stream.open();
                open = true;
            }
        }
        stream.flush();
        DataInputStream frames = new DataInputStream(new ByteArrayInputStream(answers.toByteArray()));
        ByteArrayOutputStream carried = new ByteArrayOutputStream();
        while (frames.available() > 0) {
            check(frames.readByte() == TestServer.OUTPUT, "an output frame's tag");
            int length = frames.readInt();
            check(length > 0 && length <= frames.available() && length <= 1 << 20,
                  "an output frame's length " + length);
            byte[] bytes = new byte[Math.max(0, Math.min(length, frames.available()))];
            frames.readFully(bytes);
            carried.write(bytes);
        }
        check(Arrays.equals(carried.toByteArray(), printed.toByteArray()), "the printed bytes carried");
    }
}
