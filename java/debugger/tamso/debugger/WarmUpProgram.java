// The program a spare helper debugs to warm up: a breakpoint in a method with locals, an object
// and an array to look into, a line to step over.
package tamso.debugger;

final class WarmUpProgram {
    static final int BREAKPOINT_LINE = 17;

    private final int[] numbers = {1, 2, 3};
    private final String name = "warm-up";

    private WarmUpProgram() {}

    public static void main(String[] args) {
        WarmUpProgram program = new WarmUpProgram();
        int sum = 0;
        for (int n : program.numbers)
            sum += n; // BREAKPOINT_LINE
        System.out.println(program.name + " " + sum);
    }
}
