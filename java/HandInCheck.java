// Tamso's check of a hand-in zip: reads every entry back, its CRC checked, before the zip is kept.
//
// Given the zip's path, it prints the name of each entry, one a line in UTF-8, in the order of the
// zip's central directory; a backslash and every control character come as a backslash, "u" and
// four hex digits, so that each name is one line. It ends with status 0 when every entry read back
// whole and the central directory and the entries agree; else it prints what went wrong and ends
// with status 1.

import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.io.UnsupportedEncodingException;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.List;
import java.util.zip.CRC32;
import java.util.zip.ZipEntry;
import java.util.zip.ZipException;
import java.util.zip.ZipFile;
import java.util.zip.ZipInputStream;

public final class HandInCheck {
    public static void main(String[] args) throws UnsupportedEncodingException {
        PrintStream out = new PrintStream(new FileOutputStream(FileDescriptor.out), true, "UTF-8");
        try {
            for (String name : check(args[0]))
                out.println(escaped(name));
        } catch (IOException e) {
            out.println(e.getMessage() == null ? e.toString() : e.getMessage());
            System.exit(1);
        }
    }

    // The names of the central directory, each entry then read in full from its local header on
    // and its CRC compared with the directory's.
    static List<String> check(String zip) throws IOException {
        List<ZipEntry> listed = new ArrayList<ZipEntry>();
        ZipFile file = new ZipFile(zip);
        try {
            for (Enumeration<? extends ZipEntry> e = file.entries(); e.hasMoreElements();)
                listed.add(e.nextElement());
        } finally {
            file.close();
        }
        List<String> names = new ArrayList<String>();
        ZipInputStream stream = new ZipInputStream(new FileInputStream(zip));
        try {
            byte[] buffer = new byte[65536];
            for (ZipEntry entry; (entry = stream.getNextEntry()) != null;) {
                int index = names.size();
                if (index >= listed.size() || !listed.get(index).getName().equals(entry.getName()))
                    throw new ZipException(entry.getName() + ": not in the zip's directory");
                CRC32 crc = new CRC32();
                for (int n; (n = stream.read(buffer)) > 0;)
                    crc.update(buffer, 0, n);
                if (crc.getValue() != listed.get(index).getCrc())
                    throw new ZipException(entry.getName() + ": wrong CRC");
                names.add(entry.getName());
            }
        } finally {
            stream.close();
        }
        if (names.size() != listed.size())
            throw new ZipException(
                "the zip's entries end after " + names.size() + " of " + listed.size());
        return names;
    }

    static String escaped(String name) {
        StringBuilder text = new StringBuilder();
        for (char c : name.toCharArray())
            if (c < 0x20 || c == 0x7f || c == '\\')
                text.append(String.format("\\u%04x", (int) c));
            else
                text.append(c);
        return text.toString();
    }
}
