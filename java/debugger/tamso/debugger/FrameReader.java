// Reads the frames Tamso sends: a field count, then each field's length and UTF-8 bytes, all
// numbers 4 bytes big-endian. Anything outside the bounds ends the stream as broken.
package tamso.debugger;

import java.io.DataInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

public final class FrameReader {
    public static final int MAX_FIELDS = 65536;
    public static final int MAX_FRAME_BYTES = 16 << 20;

    private final DataInputStream in;
    private boolean broken, ended;

    public FrameReader(InputStream in) { this.in = new DataInputStream(in); }

    /// The next frame's fields; null once the stream has ended, cleanly or not (see broken()).
    public List<String> read() {
        if (ended)
            return null;
        try {
            int first = in.read();
            if (first < 0)
                return end(false);
            int count = first << 24 | in.readUnsignedByte() << 16 | in.readUnsignedShort();
            if (count < 1 || count > MAX_FIELDS)
                return end(true);
            long budget = MAX_FRAME_BYTES - 4L;
            List<String> fields = new ArrayList<>(Math.min(count, 64));
            for (int i = 0; i < count; i++) {
                int length = in.readInt();
                budget -= 4L + length;
                if (length < 0 || budget < 0)
                    return end(true);
                byte[] bytes = new byte[length];
                in.readFully(bytes);
                fields.add(utf8(bytes));
            }
            return fields;
        } catch (IOException e) { // a short read, bad UTF-8 or a failing stream alike
            return end(true);
        }
    }

    /// Whether the stream ended in the middle of a frame or with one out of bounds.
    public boolean broken() { return broken; }

    private List<String> end(boolean badly) {
        ended = true;
        broken = badly;
        return null;
    }

    private static String utf8(byte[] bytes) throws CharacterCodingException {
        return StandardCharsets.UTF_8.newDecoder()
            .onMalformedInput(CodingErrorAction.REPORT)
            .onUnmappableCharacter(CodingErrorAction.REPORT)
            .decode(ByteBuffer.wrap(bytes))
            .toString();
    }
}
