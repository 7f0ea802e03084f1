// The frames of Tamso's warm JVMs (the compile server, the test runner): requests as
// length-prefixed argument lists, answers as tagged frames.
package tamso;

import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

public final class AnswerFrames {
    public static final byte HELLO = 'H', OUTPUT = 'O', END = 'E';
    // Far past any argument list Tamso makes: a length beyond these is not a request of Tamso's.
    public static final int MAX_ARGUMENTS = 1 << 20, MAX_ARGUMENT_BYTES = 1 << 24;

    private AnswerFrames() {}

    public static String[] readRequest(DataInputStream in) throws IOException {
        int count = in.readInt();
        if (count < 0 || count > MAX_ARGUMENTS)
            throw new IOException("bad argument count " + count);
        String[] arguments = new String[count];
        for (int i = 0; i < count; i++) {
            int length = in.readInt();
            if (length < 0 || length > MAX_ARGUMENT_BYTES)
                throw new IOException("bad argument length " + length);
            byte[] bytes = new byte[length];
            in.readFully(bytes);
            arguments[i] = new String(bytes, StandardCharsets.UTF_8);
        }
        return arguments;
    }

    public static void frame(DataOutputStream out, byte tag, byte[] bytes, int length)
        throws IOException {
        synchronized (out) {
            out.writeByte(tag);
            out.writeInt(length);
            out.write(bytes, 0, length);
            out.flush();
        }
    }

    public static void frame(DataOutputStream out, byte tag, byte[] bytes) throws IOException {
        frame(out, tag, bytes, bytes.length);
    }

    // Everything printed, as 'O' frames, one per flush, so that Tamso sees the output as it grows.
    // While it is closed (the test runner's between two runs), what is printed goes nowhere.
    public static final class FrameStream extends OutputStream {
        private final DataOutputStream out;
        private final ByteArrayOutputStream pending = new ByteArrayOutputStream();
        private boolean closed;

        public FrameStream(DataOutputStream out) { this.out = out; }

        @Override
        public synchronized void write(int b) {
            if (!closed)
                pending.write(b);
        }

        @Override
        public synchronized void write(byte[] b, int off, int len) throws IOException {
            if (closed)
                return;
            pending.write(b, off, len);
            if (pending.size() >= 1 << 16)
                flush();
        }

        @Override
        public synchronized void flush() throws IOException {
            if (pending.size() == 0)
                return;
            frame(out, OUTPUT, pending.toByteArray());
            pending.reset();
        }

        public synchronized void flushQuietly() {
            try {
                flush();
            } catch (IOException e) {
                // Tamso is gone: nobody reads the output.
            }
        }

        @Override
        public synchronized void close() {
            flushQuietly();
            closed = true;
        }

        public synchronized void open() { closed = false; }
    }
}
