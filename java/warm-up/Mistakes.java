// A student's first try: errors in types and names, a raw type and a deprecated call, so that
// the warm-up also formats diagnostics.
package tamso.warmup;

import java.util.ArrayList;
import java.util.List;

public class Mistakes {
    List<String> names = new ArrayList();

    int count(List<String> list) {
        int n = 0;
        for (String s : list)
            n += s.length();
        return new Integer(n);
    }

    void use() {
        String s = 42;
        undefined(s);
        Strin t = "";
        count(names).length();
    }
}
