// Writes frames to Tamso, whole and in one piece, from any thread.
package tamso.debugger;

import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;

public final class FrameWriter {
    private final OutputStream out;

    public FrameWriter(OutputStream out) { this.out = out; }

    public void write(String... fields) throws IOException { write(Arrays.asList(fields)); }

    /// Callers keep their rows within the bounds; a frame beyond them is a fault of the helper.
    public void write(List<String> fields) throws IOException {
        byte[] frame = encode(fields);
        synchronized (out) {
            out.write(frame);
            out.flush();
        }
    }

    public static byte[] encode(List<String> fields) {
        if (fields.isEmpty() || fields.size() > FrameReader.MAX_FIELDS)
            throw new IllegalArgumentException("a frame of " + fields.size() + " fields");
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream data = new DataOutputStream(bytes);
        try {
            data.writeInt(fields.size());
            for (String field : fields) {
                byte[] utf8 = field.getBytes(StandardCharsets.UTF_8);
                data.writeInt(utf8.length);
                data.write(utf8);
            }
        } catch (IOException e) {
            throw new IllegalStateException(e); // not thrown by a byte array
        }
        if (bytes.size() > FrameReader.MAX_FRAME_BYTES)
            throw new IllegalArgumentException("a frame of " + bytes.size() + " bytes");
        return bytes.toByteArray();
    }
}
