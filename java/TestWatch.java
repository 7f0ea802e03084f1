// Watches a JUnit run for Tamso: writes each result to the report file as it ends, interrupts a
// test that passes the time limit, and ends the JVM when the test still does not end.
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Deque;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import org.junit.platform.engine.TestExecutionResult;
import org.junit.platform.engine.support.descriptor.ClassSource;
import org.junit.platform.engine.support.descriptor.MethodSource;
import org.junit.platform.launcher.TestExecutionListener;
import org.junit.platform.launcher.TestIdentifier;
import org.junit.platform.launcher.TestPlan;

public final class TestWatch implements TestExecutionListener {
    // Time for an interrupted test to end before the JVM is ended.
    private static final long GRACE_MILLIS = 5000;
    // Jupiter fails a test at the limit by itself; its own message comes first.
    private static final long JUPITER_LEAD_MILLIS = 1000;

    private final String reportPath = System.getProperty("tamso.report");
    private final long limitMillis = Long.getLong("tamso.timeout", 0) * 1000;
    private OutputStream report;
    private TestPlan plan;
    private final Set<String> started = new HashSet<>();
    private final Map<Thread, Deque<TestIdentifier>> open = new HashMap<>();
    private final Map<Thread, Long> lastEvent = new HashMap<>();
    private Thread stuckThread;
    private long interruptedAt;
    private volatile boolean planFinished;
    // Ended with the plan: a warm runner's JVM goes on to the next run.
    private Thread exitHook;
    private Thread watch;

    @Override
    public synchronized void testPlanExecutionStarted(TestPlan testPlan) {
        if (reportPath == null)
            return;
        plan = testPlan;
        try {
            report = new FileOutputStream(reportPath, true);
        } catch (IOException e) {
            return;
        }
        long tests = 0;
        for (TestIdentifier root : testPlan.getRoots())
            tests += testPlan.getDescendants(root).stream().filter(TestIdentifier::isTest).count();
        write("plan", Long.toString(tests));
        exitHook = new Thread(() -> {
            if (!planFinished)
                write("exit");
        });
        Runtime.getRuntime().addShutdownHook(exitHook);
        if (limitMillis > 0) {
            watch = new Thread(this::watch, "tamso-test-watch");
            watch.setDaemon(true);
            watch.start();
        }
    }

    @Override
    public synchronized void testPlanExecutionFinished(TestPlan testPlan) {
        planFinished = true;
        write("done");
        if (watch != null)
            watch.interrupt();
        try {
            if (exitHook != null)
                Runtime.getRuntime().removeShutdownHook(exitHook);
        } catch (IllegalStateException shuttingDown) {
            // The plan ended as the JVM does: the hook finds it finished.
        }
        if (report != null) {
            try {
                report.close();
            } catch (IOException e) {
                // Every line is written already.
            }
            report = null;
        }
    }

    @Override
    public synchronized void executionStarted(TestIdentifier id) {
        started.add(id.getUniqueId());
        Thread thread = Thread.currentThread();
        open.computeIfAbsent(thread, t -> new ArrayDeque<>()).push(id);
        lastEvent.put(thread, System.currentTimeMillis());
        if (thread == stuckThread)
            stuckThread = null;
    }

    @Override
    public synchronized void executionSkipped(TestIdentifier id, String reason) {
        if (id.isTest())
            writeTest(id, "SKIPPED", oneLine(reason));
    }

    @Override
    public synchronized void executionFinished(TestIdentifier id, TestExecutionResult result) {
        Thread thread = Thread.currentThread();
        Deque<TestIdentifier> stack = open.get(thread);
        if (stack != null)
            stack.remove(id);
        lastEvent.put(thread, System.currentTimeMillis());
        if (thread == stuckThread)
            stuckThread = null;
        Throwable thrown = result.getThrowable().orElse(null);
        if (thrown instanceof OutOfMemoryError)
            write("memory");
        if (id.isTest()) {
            writeTest(id, result.getStatus().name(),
                      thrown == null ? "" : oneLine(thrown.getMessage()));
        } else if (result.getStatus() == TestExecutionResult.Status.FAILED
                   && id.getSource().orElse(null) instanceof ClassSource) {
            long notRun = plan.getDescendants(id).stream()
                              .filter(t -> t.isTest() && !started.contains(t.getUniqueId()))
                              .count();
            if (notRun > 0)
                write("setup", id.getDisplayName(), Long.toString(notRun), reasonOf(thrown),
                      frameOf(thrown, ((ClassSource) id.getSource().get()).getClassName()));
        }
    }

    private void watch() {
        while (true) {
            try {
                Thread.sleep(100);
            } catch (InterruptedException e) {
                return;
            }
            check(System.currentTimeMillis());
        }
    }

    private synchronized void check(long now) {
        if (stuckThread != null) {
            if (now - interruptedAt >= GRACE_MILLIS)
                endRun();
            return;
        }
        for (Map.Entry<Thread, Deque<TestIdentifier>> entry : open.entrySet()) {
            TestIdentifier innermost = entry.getValue().peek();
            if (innermost == null || innermost.getParentId().orElse(null) == null)
                continue; // an engine waits for its classes
            long lead = innermost.getUniqueId().startsWith("[engine:junit-jupiter]")
                            && innermost.isTest() ? JUPITER_LEAD_MILLIS : 0;
            if (now - lastEvent.get(entry.getKey()) >= limitMillis + lead) {
                stuckThread = entry.getKey();
                interruptedAt = now;
                stuckThread.interrupt();
                return;
            }
        }
    }

    // Every finished result is in the report already; the stuck one is the last line.
    private void endRun() {
        TestIdentifier stuck = open.get(stuckThread).peek();
        Object source = stuck.getSource().orElse(null);
        String name = source instanceof MethodSource ? ((MethodSource) source).getMethodName() + "()"
                                                     : stuck.getDisplayName();
        write("stuck", classOf(stuck), name, stuck.isTest() ? "test" : "class",
              Long.toString(limitMillis / 1000), selectorOf(stuck));
        Runtime.getRuntime().halt(1);
    }

    // The method selector that runs the test again, then its names from its class down, as the
    // report's tree nests them.
    private void writeTest(TestIdentifier id, String status, String message) {
        List<String> fields = new ArrayList<>(Arrays.asList(
            "test", status, classOf(id), oneLine(id.getDisplayName()), message, selectorOf(id)));
        int at = fields.size();
        for (TestIdentifier t = id; t.getParentId().isPresent(); t = plan.getParent(t).get())
            fields.add(at, oneLine(t.getDisplayName()));
        write(fields.toArray(new String[0]));
    }

    // "pkg.Outer$Inner#name(int,java.lang.String)" of the nearest method around the test (a
    // dynamic test's is its factory's); empty when there is none.
    private String selectorOf(TestIdentifier id) {
        for (TestIdentifier at = id; at != null; at = plan.getParent(at).orElse(null))
            if (at.getSource().orElse(null) instanceof MethodSource) {
                MethodSource method = (MethodSource) at.getSource().get();
                return method.getClassName() + "#" + method.getMethodName() + "("
                    + method.getMethodParameterTypes().replace(" ", "") + ")";
            }
        return "";
    }

    private String classOf(TestIdentifier id) {
        for (TestIdentifier at = id; at != null; at = plan.getParent(at).orElse(null))
            if (at.getSource().orElse(null) instanceof ClassSource)
                return at.getDisplayName();
        return "";
    }

    private static String reasonOf(Throwable thrown) {
        if (thrown == null)
            return "";
        String message = thrown.getMessage();
        String name = thrown.getClass().getSimpleName();
        return oneLine(message == null ? name : name + ": " + message);
    }

    // The frame of the test class where the failure was thrown, as a stack trace prints it.
    private static String frameOf(Throwable thrown, String className) {
        for (Throwable t = thrown; t != null; t = t.getCause())
            for (StackTraceElement frame : t.getStackTrace())
                if (frame.getClassName().equals(className) && frame.getLineNumber() > 0)
                    return frame.toString();
        return "";
    }

    private static String oneLine(String text) {
        return text == null ? "" : text.replaceAll("[\\t\\r\\n]+", " ");
    }

    private void write(String... fields) {
        if (report == null)
            return;
        try {
            report.write((String.join("\t", fields) + "\n").getBytes(StandardCharsets.UTF_8));
            report.flush();
        } catch (IOException e) {
            report = null;
        }
    }
}
