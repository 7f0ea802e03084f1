// The warm test runner's reading of a request under random arguments: a request's java launcher
// arguments are taken apart as the launcher takes them, and random arguments never break the
// reading. (The frames themselves are AnswerFramesTest's.) A fixed seed per run keeps a failure
// repeatable; the seed can be changed with -Dseed=N.
package tamso;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Random;

import static tamso.AnswerFramesTest.randomArguments;
import static tamso.AnswerFramesTest.randomText;

public final class TestServerArgumentsTest {
    private static int failures;

    public static void main(String[] args) throws IOException {
        long seed = Long.getLong("seed", 20270103L);
        Random random = new Random(seed);
        int rounds = 2000;
        for (int round = 0; round < rounds; round++)
            launcherArgumentsTakenApart(random);
        if (failures > 0) {
            System.out.println("TestServerArgumentsTest: " + failures + " failed, seed " + seed);
            System.exit(1);
        }
        System.out.println("TestServerArgumentsTest: " + rounds + " passed, 0 failed");
    }

    private static void check(boolean condition, String what) {
        if (!condition && failures++ < 20)
            System.out.println("FAIL: " + what);
    }

    // -Dname=value options and -cp before the launcher's class, its own arguments after it, as
    // Tamso writes them for the java launcher; anything else before the class is no request of
    // the launcher's, and random arguments never break the reading.
    static void launcherArgumentsTakenApart(Random random) {
        List<String> arguments = new ArrayList<>();
        List<String[]> properties = new ArrayList<>();
        for (int i = random.nextInt(4); i > 0; i--) {
            String[] property = {randomText(random).replace("=", ""), randomText(random)};
            properties.add(property);
            arguments.add("-D" + property[0] + "=" + property[1]);
        }
        String classPath = randomText(random);
        arguments.add(random.nextBoolean() ? "-cp" : "-classpath");
        arguments.add(classPath);
        boolean stray = random.nextInt(5) == 0;
        if (stray)
            arguments.add("-X" + randomText(random));
        arguments.add(TestServer.LAUNCHER);
        String[] launcher = randomArguments(random);
        arguments.addAll(Arrays.asList(launcher));
        TestServer.Run run = run(arguments.toArray(new String[0]));
        check(run.classPath.equals(classPath), "the class path");
        check(run.properties.size() == properties.size(), "the properties' count");
        for (int i = 0; i < Math.min(properties.size(), run.properties.size()); i++)
            check(Arrays.equals(run.properties.get(i), properties.get(i)), "a property");
        check(stray ? run.launcherArguments == null
                    : Arrays.equals(run.launcherArguments, launcher),
              "the launcher's arguments");
        run(randomArguments(random));
    }

    static TestServer.Run run(String[] arguments) {
        PrintStream nowhere = new PrintStream(new ByteArrayOutputStream());
        return new TestServer.Run(arguments, nowhere, nowhere, false);
    }
}
