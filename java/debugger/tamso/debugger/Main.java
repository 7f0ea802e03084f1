// Tamso's debugger helper: started with the JDK to debug with, it listens for the program's agent,
// says `hello` with its port, and then speaks frames on standard input and output.
package tamso.debugger;

import java.io.BufferedInputStream;
import java.io.BufferedOutputStream;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.util.List;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;

public final class Main {
    static final String GREETING = "tamso-debugger 1";

    private Main() {}

    /// `java -jar tamso-debugger.jar [warm-up]`: a spare helper warms up before its hello.
    public static void main(String[] args) throws IOException, InterruptedException {
        if (args.length == 1 && args[0].equals("warm-up"))
            WarmUp.run();
        FrameWriter out =
            new FrameWriter(new BufferedOutputStream(new FileOutputStream(FileDescriptor.out)));
        System.setOut(System.err); // nothing but frames on standard output
        BlockingQueue<Runnable> tasks = new LinkedBlockingQueue<>();
        DebugListener listener = new DebugListener();
        Session session = new Session(out::write, tasks::add, listener, () -> System.exit(0));
        out.write("hello", GREETING, Integer.toString(listener.port()));
        Thread input = new Thread(() -> {
            FrameReader reader = new FrameReader(new BufferedInputStream(System.in));
            for (List<String> fields; (fields = reader.read()) != null;) {
                List<String> message = fields;
                tasks.add(() -> session.command(message));
            }
            tasks.add(() -> session.inputClosed(reader.broken()));
        }, "tamso-debugger-input");
        input.setDaemon(true);
        input.start();
        while (true) {
            try {
                tasks.take().run();
            } catch (RuntimeException e) { // the program vanished under a task, or a fault here
                System.err.println("tamso-debugger: " + e);
            }
        }
    }
}
