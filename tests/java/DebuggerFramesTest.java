// The debugger helper's frame codec under random input: frames written by an encoder of the test's
// own read back whole, a stream cut or corrupted anywhere ends as broken and nothing else (no
// exception, no hang), and frames beyond the bounds are refused on both sides. A fixed seed keeps
// a failure repeatable; -Dseed=N changes it.

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Random;
import tamso.debugger.FrameReader;
import tamso.debugger.FrameWriter;

public final class DebuggerFramesTest {
    private static int failures, checks;

    public static void main(String[] args) throws IOException {
        long seed = Long.getLong("seed", 20270103L);
        Random random = new Random(seed);
        for (int round = 0; round < 2000; round++) {
            framesReadBack(random);
            cutStreamsEndBroken(random);
            randomBytesEndCleanly(random);
            writerMatchesReader(random);
        }
        boundsBreakTheStream();
        failingStreamEndsBroken();
        writerRefusesFramesBeyondBounds();
        if (failures > 0) {
            System.out.println("DebuggerFramesTest: " + failures + " of " + checks +
                               " checks failed, seed " + seed);
            System.exit(1);
        }
        System.out.println("DebuggerFramesTest: " + checks + " checks passed");
    }

    private static void check(boolean condition, String what) {
        checks++;
        if (!condition && failures++ < 20)
            System.out.println("FAIL: " + what);
    }

    static String randomText(Random random) {
        StringBuilder text = new StringBuilder();
        int length = random.nextInt(8) == 0 ? random.nextInt(2000) : random.nextInt(10);
        while (text.length() < length) {
            int codePoint = random.nextBoolean() ? random.nextInt(0x80) : random.nextInt(0x110000);
            if (codePoint < 0xD800 || codePoint > 0xDFFF)
                text.appendCodePoint(codePoint);
        }
        return text.toString();
    }

    static List<String> randomFrame(Random random) {
        List<String> fields = new ArrayList<>();
        for (int i = 1 + random.nextInt(random.nextInt(10) == 0 ? 300 : 6); i > 0; i--)
            fields.add(randomText(random));
        return fields;
    }

    // The count, then each field's length and UTF-8 bytes, all 4-byte big-endian.
    static byte[] encode(List<String> fields) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(bytes);
        out.writeInt(fields.size());
        for (String field : fields) {
            byte[] utf8 = field.getBytes(StandardCharsets.UTF_8);
            out.writeInt(utf8.length);
            out.write(utf8);
        }
        return bytes.toByteArray();
    }

    // Reads until the end, catching anything that escapes; null when something escaped.
    static List<List<String>> readAll(InputStream in, FrameReader[] readerOut) {
        FrameReader reader = new FrameReader(in);
        readerOut[0] = reader;
        List<List<String>> frames = new ArrayList<>();
        try {
            for (List<String> frame; (frame = reader.read()) != null;)
                frames.add(frame);
            check(reader.read() == null, "a reader reads nothing after its end");
            return frames;
        } catch (Throwable t) {
            check(false, "the reader threw " + t);
            return null;
        }
    }

    static void framesReadBack(Random random) throws IOException {
        List<List<String>> sent = new ArrayList<>();
        ByteArrayOutputStream stream = new ByteArrayOutputStream();
        for (int i = random.nextInt(5); i >= 0; i--) {
            List<String> frame = randomFrame(random);
            sent.add(frame);
            stream.write(encode(frame));
        }
        FrameReader[] reader = new FrameReader[1];
        List<List<String>> read = readAll(new ByteArrayInputStream(stream.toByteArray()), reader);
        check(sent.equals(read), "frames read back as sent: " + sent.size() + " sent");
        check(!reader[0].broken(), "a stream of whole frames ends cleanly");
    }

    // A stream cut inside a frame gives the frames before the cut, then broken().
    static void cutStreamsEndBroken(Random random) throws IOException {
        List<List<String>> sent = new ArrayList<>();
        List<Integer> ends = new ArrayList<>();
        ByteArrayOutputStream stream = new ByteArrayOutputStream();
        for (int i = random.nextInt(4); i >= 0; i--) {
            List<String> frame = randomFrame(random);
            sent.add(frame);
            stream.write(encode(frame));
            ends.add(stream.size());
        }
        byte[] whole = stream.toByteArray();
        int cut = random.nextInt(whole.length);
        int wholeFrames = 0;
        while (ends.get(wholeFrames) <= cut)
            wholeFrames++;
        boolean atBoundary = cut == 0 || ends.contains(cut);
        FrameReader[] reader = new FrameReader[1];
        List<List<String>> read = readAll(new ByteArrayInputStream(whole, 0, cut), reader);
        check(sent.subList(0, wholeFrames).equals(read),
              "the frames before a cut at " + cut + " read back");
        check(reader[0].broken() == !atBoundary,
              "a cut at " + cut + (atBoundary ? " between frames ends cleanly" : " is broken"));
    }

    // Any bytes at all: frames or an end, never an exception.
    static void randomBytesEndCleanly(Random random) {
        byte[] bytes = new byte[random.nextInt(200)];
        random.nextBytes(bytes);
        if (bytes.length >= 4 && random.nextBoolean()) // a small count, so that fields are read
            bytes[0] = bytes[1] = bytes[2] = 0;
        readAll(new ByteArrayInputStream(bytes), new FrameReader[1]);
    }

    static void writerMatchesReader(Random random) throws IOException {
        List<String> frame = randomFrame(random);
        check(Arrays.equals(FrameWriter.encode(frame), encode(frame)),
              "the helper's writer encodes as the protocol says");
    }

    static void boundsBreakTheStream() throws IOException {
        Object[][] cases = {
            {"no fields", new int[] {0}},
            {"a negative count", new int[] {-1}},
            {"65,537 fields", new int[] {65537}},
            {"a negative length", new int[] {1, -5}},
            {"a field past 16 MiB", new int[] {1, 16 << 20}},
            {"a length far past the stream",
             new int[] {2, 3, 'a' << 24 | 'b' << 16 | 'c' << 8, Integer.MAX_VALUE}},
        };
        for (Object[] c : cases) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            DataOutputStream out = new DataOutputStream(bytes);
            for (int number : (int[])c[1])
                out.writeInt(number);
            FrameReader[] reader = new FrameReader[1];
            List<List<String>> read =
                readAll(new ByteArrayInputStream(bytes.toByteArray()), reader);
            check(read != null && read.isEmpty() && reader[0].broken(),
                  c[0] + " breaks the stream");
        }
        // 65,536 empty fields are the most a frame has; bad UTF-8 breaks it.
        List<String> widest = Collections.nCopies(FrameReader.MAX_FIELDS, "");
        FrameReader[] reader = new FrameReader[1];
        List<List<String>> read = readAll(new ByteArrayInputStream(encode(widest)), reader);
        check(read != null && read.size() == 1 && read.get(0).size() == FrameReader.MAX_FIELDS &&
                  !reader[0].broken(),
              "a frame of 65,536 fields reads");
        byte[] badUtf8 = {0, 0, 0, 1, 0, 0, 0, 2, (byte)0xC3, (byte)0x28};
        read = readAll(new ByteArrayInputStream(badUtf8), reader);
        check(read != null && read.isEmpty() && reader[0].broken(), "bad UTF-8 breaks the stream");
    }

    static void failingStreamEndsBroken() throws IOException {
        // A whole frame, then the start of one with a field, then the pipe fails.
        byte[] frame = encode(Arrays.asList("continue"));
        byte[] start = {0, 0, 0, 1, 0, 0};
        InputStream failing = new InputStream() {
            int at;
            @Override
            public int read() throws IOException {
                if (at == frame.length + start.length)
                    throw new IOException("the pipe failed");
                int i = at++;
                return i < frame.length ? frame[i] & 0xff : start[i - frame.length];
            }
        };
        FrameReader[] reader = new FrameReader[1];
        List<List<String>> read = readAll(failing, reader);
        check(read != null && read.equals(Arrays.asList(Arrays.asList("continue"))) &&
                  reader[0].broken(),
              "a failing stream gives its whole frames, then broken");
    }

    static void writerRefusesFramesBeyondBounds() {
        List<List<String>> beyond = Arrays.asList(
            new ArrayList<String>(), Collections.nCopies(FrameReader.MAX_FIELDS + 1, ""),
            Collections.nCopies(17, new String(new char[1 << 20])));
        for (List<String> frame : beyond) {
            try {
                FrameWriter.encode(frame);
                check(false, "a frame of " + frame.size() + " fields beyond the bounds is written");
            } catch (IllegalArgumentException e) {
                check(true, "refused");
            }
        }
    }
}
