// The warm JVMs' side of their protocol under random frames: requests of random arguments read
// back whole, cut or corrupted ones end in an IOException and nothing else, and the output frames
// carry every byte printed while the stream is open, in order, none while it is closed. A fixed seed per run keeps a failure repeatable; the seed can
// be changed with -Dseed=N.
package tamso;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.EOFException;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Random;

public final class AnswerFramesTest {
    private static int failures;

    public static void main(String[] args) throws IOException {
        long seed = Long.getLong("seed", 20270103L);
        Random random = new Random(seed);
        int rounds = 2000, outputs = rounds / 10; // an output round writes up to megabytes
        for (int round = 0; round < rounds; round++) {
            requestsReadBack(random);
            cutRequestsFail(random);
            corruptedRequestsFailCleanly(random);
            if (round % (rounds / outputs) == 0)
                outputFramesCarryWhatIsOpen(random);
        }
        if (failures > 0) {
            System.out.println("AnswerFramesTest: " + failures + " failed, seed " + seed);
            System.exit(1);
        }
        System.out.println("AnswerFramesTest: " + (3 * rounds + outputs) + " passed, 0 failed");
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

    // As Tamso writes a request: the count, then each argument's length and UTF-8 bytes.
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

    // Several requests in one stream come back one by one, and its end is an EOFException.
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
            check(Arrays.equals(AnswerFrames.readRequest(in), arguments), "a request read back");
        try {
            AnswerFrames.readRequest(in);
            check(false, "a request read past the stream's end");
        } catch (EOFException expected) {
        }
    }

    // A request cut anywhere before its end is never taken for a whole one.
    static void cutRequestsFail(Random random) throws IOException {
        byte[] whole = request(randomArguments(random));
        int cut = random.nextInt(whole.length);
        try {
            AnswerFrames.readRequest(new DataInputStream(
                new ByteArrayInputStream(Arrays.copyOf(whole, cut))));
            check(false, "a request cut at " + cut + " of " + whole.length + " was read");
        } catch (EOFException expected) {
        }
    }

    // Random bytes in a request, lengths among them: it is read or refused with an IOException,
    // never with another exception, and no count or length beyond the limits is believed.
    static void corruptedRequestsFailCleanly(Random random) throws IOException {
        byte[] bytes = request(randomArguments(random));
        for (int i = random.nextInt(4); i >= 0; i--) {
            int at = random.nextInt(bytes.length);
            bytes[at] = (byte) random.nextInt(256);
        }
        if (random.nextInt(4) == 0) // a huge or negative count or length up front
            bytes[random.nextInt(Math.min(bytes.length, 8))] = (byte) (0x80 | random.nextInt(128));
        try {
            String[] arguments = AnswerFrames.readRequest(
                new DataInputStream(new ByteArrayInputStream(bytes)));
            check(arguments.length <= AnswerFrames.MAX_ARGUMENTS, "an argument count past the limit");
        } catch (IOException expected) {
        } catch (RuntimeException | OutOfMemoryError unexpected) {
            check(false, "a corrupted request threw " + unexpected);
        }
    }

    // Whatever is printed, in whatever pieces, while the stream is open comes out as 'O' frames
    // of whole lengths whose bytes, joined, are the printed bytes; what is printed while it is
    // closed does not.
    static void outputFramesCarryWhatIsOpen(Random random) throws IOException {
        ByteArrayOutputStream answers = new ByteArrayOutputStream();
        AnswerFrames.FrameStream stream = new AnswerFrames.FrameStream(new DataOutputStream(answers));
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
            check(frames.readByte() == AnswerFrames.OUTPUT, "an output frame's tag");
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
