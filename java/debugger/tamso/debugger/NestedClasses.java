// The nested classes a class names in its constant pool (its member, local and anonymous classes
// among them) that the program has not loaded yet: the places a line of its source may still
// have code in.
package tamso.debugger;

import com.sun.jdi.ReferenceType;
import com.sun.jdi.VirtualMachine;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

final class NestedClasses {
    private static final int UTF8 = 1, INTEGER = 3, FLOAT = 4, LONG = 5, DOUBLE = 6, CLASS = 7,
                             STRING = 8, HANDLE = 15, METHOD_TYPE = 16, MODULE = 19, PACKAGE = 20;

    private NestedClasses() {}

    static List<String> unloaded(VirtualMachine vm, ReferenceType type) {
        List<String> names = new ArrayList<>();
        if (!vm.canGetConstantPool())
            return names;
        String prefix = type.name().replace('.', '/') + "$";
        for (String text : utf8Entries(type.constantPool(), type.constantPoolCount())) {
            if (!text.startsWith(prefix) || text.indexOf(';') >= 0 || text.indexOf('(') >= 0)
                continue;
            String name = text.replace('/', '.');
            if (!names.contains(name) && !isLoaded(vm, name))
                names.add(name);
        }
        return names;
    }

    private static boolean isLoaded(VirtualMachine vm, String name) {
        for (ReferenceType loaded : vm.classesByName(name))
            if (loaded.isPrepared())
                return true;
        return false;
    }

    // The pool's texts; an entry this reader does not know ends the reading (a newer class file
    // format), and what was read so far stands.
    private static List<String> utf8Entries(byte[] pool, int count) {
        List<String> texts = new ArrayList<>();
        int at = 0;
        for (int index = 1; index < count && at < pool.length; index++) {
            int tag = pool[at++] & 0xff;
            int size;
            if (tag == UTF8) {
                if (at + 2 > pool.length)
                    break;
                int length = (pool[at] & 0xff) << 8 | (pool[at + 1] & 0xff);
                if (at + 2 + length > pool.length)
                    break;
                texts.add(new String(pool, at + 2, length, StandardCharsets.ISO_8859_1));
                size = 2 + length;
            } else if (tag == CLASS || tag == STRING || tag == METHOD_TYPE || tag == MODULE ||
                       tag == PACKAGE) {
                size = 2;
            } else if (tag == HANDLE) {
                size = 3;
            } else if (tag == LONG || tag == DOUBLE) {
                size = 8;
                index++; // takes two entries
            } else if (tag == INTEGER || tag == FLOAT || (tag >= 9 && tag <= 12) || tag == 17 ||
                       tag == 18) {
                size = 4; // field, method and interface method refs, name-and-type, dynamics
            } else {
                break;
            }
            at += size;
        }
        return texts;
    }
}
