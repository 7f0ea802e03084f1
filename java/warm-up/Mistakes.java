// A student's first try: errors and warnings, so that the warm-up also formats diagnostics.
package tamso.warmup;

import java.util.ArrayList;
import java.util.List;

public class Mistakes {
    @Deprecated
    static void old() {}

    List<String> names = new ArrayList();

    int count(List<String> list) {
        int n = 0;
        for (String s : list)
            n += s.length();
        old();
        return n
    }

    void use() {
        String s = 42;
        undefined(s);
        Strin t = "";
    }
}
