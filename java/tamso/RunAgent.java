// Tamso's agent in a class run: keeps the last megabyte of standard error and, when the JVM ends,
// writes it and the place of the last trace's first frame in the student's sources beside the run.
package tamso;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.PrintStream;
import java.lang.instrument.Instrumentation;
import java.nio.charset.Charset;

public final class RunAgent {
    private static final int KEPT = 1 << 20;

    private RunAgent() {}

    // Anonymous classes, not lambdas: the first lambda of a JVM costs more than the whole agent.
    // The runtime looks for this form first, and a failed lookup costs one too.
    public static void premain(final String base, Instrumentation unused) throws IOException {
        if (base == null || base.isEmpty())
            return;
        final PrintStream original = System.err;
        final Copy copy = new Copy(original);
        final Charset charset = charsetOf();
        System.setErr(new PrintStream(copy, true, charset.name()));
        final File root = new File(System.getProperty("user.dir", "."));
        Runtime.getRuntime().addShutdownHook(new Thread() {
            @Override
            public void run() {
                System.err.flush();
                byte[] bytes = copy.kept();
                writePlace(base + ".at", firstPlace(new String(bytes, charset), root));
                writeWhole(base + ".err", bytes);
            }
        });
    }

    // The original stream first, so that the terminal sees every byte as without the agent.
    static final class Copy extends OutputStream {
        private final PrintStream original;
        private final byte[] ring = new byte[KEPT];
        private long total;

        Copy(PrintStream original) { this.original = original; }

        @Override
        public void write(int b) {
            original.write(b);
            keep(new byte[] {(byte) b}, 0, 1);
        }

        @Override
        public void write(byte[] b, int off, int len) {
            original.write(b, off, len);
            keep(b, off, len);
        }

        @Override
        public void flush() { original.flush(); }

        private synchronized void keep(byte[] b, int off, int len) {
            if (len > KEPT) {
                off += len - KEPT;
                total += len - KEPT;
                len = KEPT;
            }
            for (int i = 0; i < len;) {
                int at = (int) (total % KEPT);
                int n = Math.min(len - i, KEPT - at);
                System.arraycopy(b, off + i, ring, at, n);
                i += n;
                total += n;
            }
        }

        synchronized byte[] kept() {
            int size = (int) Math.min(total, KEPT);
            byte[] out = new byte[size];
            int start = (int) ((total - size) % KEPT);
            int first = Math.min(size, KEPT - start);
            System.arraycopy(ring, start, out, 0, first);
            System.arraycopy(ring, 0, out, first, size - first);
            return out;
        }
    }

    // The charset the runtime gave standard error: a property from Java 19 on, one of its own
    // before (set for a terminal), else the default. No reflection: a failed lookup costs more
    // than the rest of the agent.
    static Charset charsetOf() {
        for (String property : new String[] {"stderr.encoding", "sun.stderr.encoding"}) {
            String name = System.getProperty(property);
            try {
                if (name != null)
                    return Charset.forName(name);
            } catch (RuntimeException ignored) {
            }
        }
        return Charset.defaultCharset();
    }

    // "FILE\nLINE\n" of the first frame F8 opens: the last trace's root cause first, innermost
    // frame first, then the outer exceptions'; null when no frame names a source below `root`.
    static String firstPlace(String text, File root) {
        String[] lines = text.split("\n", -1);
        int traceStart = -1;
        boolean inTrace = false;
        for (int i = 1; i < lines.length; ++i) {
            String line = strip(lines[i]);
            boolean frame = frameLine(line);
            if (frame && !inTrace)
                traceStart = i;
            inTrace = frame || (inTrace && traceLine(line));
        }
        if (traceStart < 0)
            return null;
        java.util.ArrayList<Integer> blockStarts = new java.util.ArrayList<Integer>();
        blockStarts.add(traceStart);
        int end = traceStart;
        while (end < lines.length && (end == traceStart || traceLine(strip(lines[end])))) {
            if (strip(lines[end]).startsWith("Caused by: "))
                blockStarts.add(end);
            ++end;
        }
        for (int b = blockStarts.size() - 1; b >= 0; --b) {
            int stop = b + 1 < blockStarts.size() ? blockStarts.get(b + 1) : end;
            for (int i = blockStarts.get(b); i < stop; ++i) {
                String line = strip(lines[i]);
                if (!line.startsWith("\tat "))
                    continue;
                String place = sourcePlace(line.substring(4), root);
                if (place != null)
                    return place;
            }
        }
        return null;
    }

    private static String strip(String line) {
        return line.endsWith("\r") ? line.substring(0, line.length() - 1) : line;
    }

    // "at CLASS.METHOD(...)", indented; also where the place is "Native Method".
    private static boolean frameLine(String line) {
        String t = line.trim();
        if (line.isEmpty() || !Character.isWhitespace(line.charAt(0)) || !t.startsWith("at ") ||
            !t.endsWith(")") || t.indexOf('(') < 3)
            return false;
        String method = t.substring(3, t.indexOf('('));
        return method.indexOf('.') >= 0 && method.indexOf(' ') < 0;
    }

    private static boolean traceLine(String line) {
        if (line.startsWith("Caused by: "))
            return true;
        if (line.isEmpty() || !Character.isWhitespace(line.charAt(0)))
            return false;
        String t = line.trim();
        return t.startsWith("at ") || t.startsWith("... ") || t.startsWith("Suppressed: ") ||
            t.startsWith("Caused by: ");
    }

    // "[LOADER/][MODULE/]pkg.Class$Inner.method(FILE:LINE)" as "FILE\nLINE\n" when
    // ROOT/pkg/FILE is a Java source.
    private static String sourcePlace(String frame, File root) {
        int open = frame.indexOf('(');
        int colon = frame.lastIndexOf(':');
        if (open < 0 || colon < open || !frame.endsWith(")"))
            return null;
        String method = frame.substring(frame.lastIndexOf('/', open) + 1, open);
        String file = frame.substring(open + 1, colon);
        String line = frame.substring(colon + 1, frame.length() - 1);
        int dot = method.lastIndexOf('.');
        if (dot <= 0 || !file.endsWith(".java") || file.indexOf('/') >= 0 || !line.matches("[1-9][0-9]*"))
            return null;
        String outer = method.substring(0, dot);
        if (outer.indexOf('$') >= 0)
            outer = outer.substring(0, outer.indexOf('$'));
        int packageEnd = outer.lastIndexOf('.');
        String folder = packageEnd < 0 ? "" : outer.substring(0, packageEnd).replace('.', '/') + "/";
        return new File(root, folder + file).isFile() ? file + "\n" + line + "\n" : null;
    }

    private static void writePlace(String path, String place) {
        if (place != null)
            writeWhole(path, place.getBytes(Charset.forName("UTF-8")));
    }

    // Whole under another name first: Tamso reads the file as soon as it has its name.
    private static void writeWhole(String path, byte[] bytes) {
        File made = new File(path + ".new");
        try {
            OutputStream out = new FileOutputStream(made);
            try {
                out.write(bytes);
            } finally {
                out.close();
            }
            if (!made.renameTo(new File(path)))
                made.delete();
        } catch (IOException e) {
            made.delete();
        }
    }
}
