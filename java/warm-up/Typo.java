// A student's first try with slips of the keyboard: errors of the parser, after which the
// compiler goes no further.
package tamso.warmup;

public class Typo {
    int twice(int n) {
        return 2 * n
    }

    void greet() {
        System.out.println("Hello);
    }
}
