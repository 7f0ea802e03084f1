// A spare helper's rehearsal before its hello: one whole debug run of a small program of its own,
// so that the student's first debug run finds the debugger interface's classes loaded and the
// helper's code run once: the peer check, the attach, a breakpoint, a step, the variables, the end.
package tamso.debugger;

import java.io.File;
import java.io.IOException;
import java.net.URISyntaxException;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

final class WarmUp {
    private static final long LIMIT_NANOS = TimeUnit.SECONDS.toNanos(10);
    private static final String SOURCE = "tamso/debugger/WarmUpProgram.java";

    private final BlockingQueue<Runnable> tasks = new LinkedBlockingQueue<>();
    private Session session;
    private volatile boolean over;
    private String thread;
    private boolean stepped;

    private WarmUp() {}

    /// A rehearsal that fails or overruns only costs the time it took.
    static void run() {
        try {
            new WarmUp().rehearse();
        } catch (IOException | URISyntaxException | RuntimeException e) {
            System.err.println("tamso-debugger: the warm-up failed: " + e);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private void rehearse() throws IOException, URISyntaxException, InterruptedException {
        DebugListener listener = new DebugListener();
        session = new Session(this::said, tasks::add, listener, () -> over = true);
        session.command(Arrays.asList("launch", WarmUpProgram.class.getName()));
        session.command(Arrays.asList("breakpoint", SOURCE,
                                      Integer.toString(WarmUpProgram.BREAKPOINT_LINE), "1"));
        Process program = program(listener.port());
        try {
            long deadline = System.nanoTime() + LIMIT_NANOS;
            while (!over) {
                Runnable task = tasks.poll(deadline - System.nanoTime(), TimeUnit.NANOSECONDS);
                if (task == null)
                    throw new IOException("no end within " + LIMIT_NANOS / 1_000_000 + " ms");
                task.run();
            }
        } finally {
            program.destroyForcibly(); // gone already unless the rehearsal went wrong
            listener.close();
        }
    }

    // The program as Tamso starts one, on this helper's runtime and jar.
    private static Process program(int port) throws IOException, URISyntaxException {
        String java =
            System.getProperty("java.home") + File.separator + "bin" + File.separator + "java";
        String jar =
            new File(WarmUp.class.getProtectionDomain().getCodeSource().getLocation().toURI())
                .getPath();
        ProcessBuilder builder = new ProcessBuilder(
            java, "-agentlib:jdwp=transport=dt_socket,server=n,suspend=y,address=127.0.0.1:" + port,
            "-cp", jar, WarmUpProgram.class.getName());
        builder.redirectInput(ProcessBuilder.Redirect.from(new File("/dev/null")));
        builder.redirectOutput(ProcessBuilder.Redirect.DISCARD);
        builder.redirectError(ProcessBuilder.Redirect.DISCARD);
        return builder.start();
    }

    // What the session says, as Tamso would take it: at each stop the window's questions, then a
    // step the first time and on to the end the next.
    private void said(List<String> fields) {
        switch (fields.get(0)) {
        case "stopped":
            thread = fields.get(1);
            ask("variables", thread, "0");
            break;
        case "variables":
            for (int at = 3; at + 4 < fields.size(); at += 5)
                if (!fields.get(at + 3).equals("0")) {
                    ask("children", fields.get(at + 3), "0", "100");
                    break;
                }
            ask("threads");
            ask("frames", thread);
            ask(stepped ? "continue" : "step-over", thread);
            stepped = true;
            break;
        case "refused":
        case "error":
            System.err.println("tamso-debugger: the warm-up: " + String.join(": ", fields));
            over = true;
            break;
        default:
            break;
        }
    }

    private void ask(String... fields) {
        List<String> message =
            fields[0].equals("continue") ? Arrays.asList(fields[0]) : Arrays.asList(fields);
        tasks.add(() -> session.command(message));
    }
}
