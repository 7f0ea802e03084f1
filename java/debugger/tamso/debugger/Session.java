// One debug run: Tamso's messages in, the program's events out. Everything runs on the helper's
// one session thread; the listener, the event queue and standard input only post to it.
package tamso.debugger;

import com.sun.jdi.AbsentInformationException;
import com.sun.jdi.ArrayReference;
import com.sun.jdi.ArrayType;
import com.sun.jdi.Field;
import com.sun.jdi.IncompatibleThreadStateException;
import com.sun.jdi.LocalVariable;
import com.sun.jdi.Method;
import com.sun.jdi.ObjectReference;
import com.sun.jdi.ReferenceType;
import com.sun.jdi.StackFrame;
import com.sun.jdi.StringReference;
import com.sun.jdi.ThreadReference;
import com.sun.jdi.VMDisconnectedException;
import com.sun.jdi.Value;
import com.sun.jdi.VirtualMachine;
import com.sun.jdi.event.BreakpointEvent;
import com.sun.jdi.event.ClassPrepareEvent;
import com.sun.jdi.event.Event;
import com.sun.jdi.event.EventSet;
import com.sun.jdi.event.ExceptionEvent;
import com.sun.jdi.event.LocatableEvent;
import com.sun.jdi.event.StepEvent;
import com.sun.jdi.event.VMDeathEvent;
import com.sun.jdi.event.VMDisconnectEvent;
import com.sun.jdi.request.BreakpointRequest;
import com.sun.jdi.request.ClassPrepareRequest;
import com.sun.jdi.request.EventRequest;
import com.sun.jdi.request.EventRequestManager;
import com.sun.jdi.request.ExceptionRequest;
import com.sun.jdi.request.StepRequest;
import com.sun.jdi.request.VMDeathRequest;
import java.io.IOException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.function.Consumer;

final class Session implements DebugListener.Outcome {
    /// Where the messages to Tamso go.
    interface Output {
        void write(List<String> fields) throws IOException;
    }

    private static final String[] STEP_EXCLUSIONS = {"java.*", "javax.*", "jdk.*", "sun.*",
                                                     "com.sun.*"};
    /// Rows per `children` answer, whatever COUNT asks: a frame stays far inside its bounds.
    static final int MAX_CHILDREN = 1000;
    static final int MAX_THREADS = 10_000;
    private static final long EXIT_WAIT_MILLIS = 3000;

    private final Output out;
    private final Consumer<Runnable> post;
    private final DebugListener listener;
    private final Runnable exit;
    private final Breakpoints breakpoints = new Breakpoints(this::breakpointPlaced);
    private String mainClass;
    private VirtualMachine vm;
    private BreakpointRequest entry;
    private boolean stopped, ending;
    // The program's VM said it dies: a command or a disconnect in the middle of its death can make
    // its agent abort the program (exit code 134), so the helper asks nothing more and waits for the
    // agent to close the connection.
    private volatile boolean dying;
    // The objects handed out since the program stopped, by id: what `children` may ask for.
    private final Map<Long, ObjectReference> objects = new HashMap<>();
    private final CountDownLatch disconnected = new CountDownLatch(1);

    /// A session that ends with `exit` (the helper's end) once the program is gone.
    Session(Output out, Consumer<Runnable> post, DebugListener listener, Runnable exit) {
        this.out = out;
        this.post = post;
        this.listener = listener;
        this.exit = exit;
    }

    // Tamso's messages

    void command(List<String> fields) {
        if (dying && !fields.get(0).equals("stop"))
            return; // nothing to answer about a program that is ending: `ended` follows
        try {
            dispatch(fields);
        } catch (VMDisconnectedException e) {
            // the program is gone: `ended` follows from the event queue
        } catch (BadMessage e) {
            send("error", e.getMessage());
        } catch (IncompatibleThreadStateException e) {
            send("error", "The thread is not stopped.");
        } catch (RuntimeException e) {
            send("error", "The debugger failed on " + fields.get(0) + ": " + e);
        }
    }

    private void dispatch(List<String> f) throws BadMessage, IncompatibleThreadStateException {
        switch (f.get(0)) {
        case "launch":
            arguments(f, 1);
            if (mainClass != null)
                throw new BadMessage("The program is launched already.");
            mainClass = f.get(1);
            listener.start(this);
            break;
        case "breakpoint":
            arguments(f, 3);
            if (f.get(3).equals("1"))
                breakpoints.set(f.get(1), number(f.get(2)));
            else
                breakpoints.clear(f.get(1), number(f.get(2)));
            break;
        case "continue":
            arguments(f, 0);
            resume();
            break;
        case "step-over":
        case "step-into":
        case "step-out":
            arguments(f, 1);
            step(f.get(0), thread(f.get(1)));
            break;
        case "variables":
            arguments(f, 2);
            variables(thread(f.get(1)), number(f.get(2)));
            break;
        case "children":
            arguments(f, 3);
            children(id(f.get(1)), number(f.get(2)), number(f.get(3)));
            break;
        case "threads":
            arguments(f, 0);
            threads();
            break;
        case "frames": {
            arguments(f, 1);
            ThreadReference thread = thread(f.get(1));
            List<String> rows = frame("frames", Long.toString(thread.uniqueID()));
            FrameRows.add(rows, thread);
            send(rows);
            break;
        }
        case "stop":
            arguments(f, 0);
            stop();
            break;
        default:
            throw new BadMessage("Unknown message: " + f.get(0));
        }
    }

    /// Standard input ended: Tamso is gone, and so goes the program.
    void inputClosed(boolean broken) {
        if (broken)
            System.err.println("tamso-debugger: a broken frame on standard input");
        if (vm != null) {
            exitProgram();
            awaitDisconnect(); // the agent aborts when the connection goes while it ends the VM
        }
        exit.run();
    }

    private void stop() {
        if (vm == null)
            finish();
        ending = true;
        Thread stopping = new Thread(() -> {
            exitProgram();
            awaitDisconnect();
            post.accept(this::finish); // also when the program did not say it was gone
        }, "tamso-debugger-stop");
        stopping.setDaemon(true);
        stopping.start();
    }

    private void resume() throws BadMessage {
        requireStopped();
        stopped = false;
        objects.clear();
        vm.resume();
        send("running");
    }

    private void step(String kind, ThreadReference thread) throws BadMessage {
        requireStopped();
        int depth = kind.equals("step-over")   ? StepRequest.STEP_OVER
                    : kind.equals("step-into") ? StepRequest.STEP_INTO
                                               : StepRequest.STEP_OUT;
        EventRequestManager requests = vm.eventRequestManager();
        requests.deleteEventRequests(new ArrayList<>(requests.stepRequests()));
        StepRequest request = requests.createStepRequest(thread, StepRequest.STEP_LINE, depth);
        for (String exclusion : STEP_EXCLUSIONS)
            request.addClassExclusionFilter(exclusion);
        request.addCountFilter(1);
        request.setSuspendPolicy(EventRequest.SUSPEND_ALL);
        request.enable();
        resume();
    }

    private void variables(ThreadReference thread, int index)
        throws BadMessage, IncompatibleThreadStateException {
        requireStopped();
        if (index < 0 || index >= thread.frameCount())
            throw new BadMessage("No frame " + index + " in thread " + thread.uniqueID() + ".");
        StackFrame frame = thread.frame(index);
        List<String> rows =
            frame("variables", Long.toString(thread.uniqueID()), Integer.toString(index));
        if (frame.location().method().isNative()) { // the agent reads nothing of a native frame
            send(rows);
            return;
        }
        try {
            List<LocalVariable> locals = frame.visibleVariables();
            Map<LocalVariable, Value> values = frame.getValues(locals);
            for (LocalVariable local : locals)
                addRow(rows, local.name(), local.typeName(), values.get(local));
        } catch (AbsentInformationException e) { // compiled without -g: the arguments only
            List<Value> values = frame.getArgumentValues();
            List<String> types = frame.location().method().argumentTypeNames();
            for (int i = 0; i < values.size(); i++)
                addRow(rows, "arg" + i, types.get(i), values.get(i));
        }
        ObjectReference self = frame.thisObject();
        if (self != null)
            addRow(rows, "this", self.referenceType().name(), self);
        send(rows);
    }

    private void children(long id, int from, int count) throws BadMessage {
        requireStopped();
        ObjectReference object = objects.get(id);
        if (object == null)
            throw new BadMessage("Unknown object " + id + ".");
        if (from < 0 || count < 0)
            throw new BadMessage("A negative range of children.");
        count = Math.min(count, MAX_CHILDREN);
        List<String> rows = frame("children", Long.toString(id), Integer.toString(from));
        if (object instanceof ArrayReference) {
            ArrayReference array = (ArrayReference)object;
            int end = (int)Math.min(array.length(), (long)from + count);
            String type = ((ArrayType)array.referenceType()).componentTypeName();
            List<Value> values =
                from < end ? array.getValues(from, end - from) : new ArrayList<Value>();
            for (int i = 0; i < values.size(); i++)
                addRow(rows, "[" + (from + i) + "]", type, values.get(i));
        } else {
            List<Field> fields = ValueTexts.instanceFields(object.referenceType());
            List<Field> range = fields.subList(Math.min(from, fields.size()),
                                               (int)Math.min(fields.size(), (long)from + count));
            Map<Field, Value> values = object.getValues(range);
            for (Field field : range)
                addRow(rows, field.name(), field.typeName(), values.get(field));
        }
        send(rows);
    }

    private void threads() {
        List<String> rows = frame("threads");
        List<ThreadReference> threads = vm == null ? new ArrayList<>() : vm.allThreads();
        for (ThreadReference thread : threads.subList(0, Math.min(threads.size(), MAX_THREADS))) {
            rows.add(Long.toString(thread.uniqueID()));
            rows.add(thread.name());
            rows.add(ThreadStates.text(thread));
        }
        send(rows);
    }

    // The listener's outcomes, from its thread

    @Override
    public void attached(VirtualMachine vm) {
        post.accept(() -> start(vm));
    }

    @Override
    public void refused(String reason) {
        send("refused", reason);
    }

    @Override
    public void failed(String message) {
        send("error", message);
    }

    private void start(VirtualMachine vm) {
        this.vm = vm;
        send("attached");
        EventRequestManager requests = vm.eventRequestManager();
        ClassPrepareRequest main = requests.createClassPrepareRequest();
        main.addClassFilter(mainClass);
        main.setSuspendPolicy(EventRequest.SUSPEND_ALL);
        main.enable();
        breakpoints.attach(vm);
        ExceptionRequest uncaught = requests.createExceptionRequest(null, false, true);
        uncaught.setSuspendPolicy(EventRequest.SUSPEND_ALL);
        uncaught.enable();
        if (vm.canRequestVMDeathEvent()) { // holding a dying program would make its agent abort
            VMDeathRequest death = requests.createVMDeathRequest();
            death.setSuspendPolicy(EventRequest.SUSPEND_NONE);
            death.enable();
        }
        Thread events = new Thread(this::readEvents, "tamso-debugger-events");
        events.setDaemon(true);
        events.start();
    }

    // The program's events

    private void readEvents() {
        try {
            while (true) {
                EventSet set = vm.eventQueue().remove();
                for (Event event : set) {
                    if (event instanceof VMDeathEvent)
                        dying = true;
                    if (event instanceof VMDisconnectEvent)
                        disconnected.countDown();
                }
                post.accept(() -> handle(set));
            }
        } catch (VMDisconnectedException | InterruptedException e) {
            disconnected.countDown();
            post.accept(this::finish);
        }
    }

    private void handle(EventSet set) {
        String reason = null;
        LocatableEvent stop = null;
        ObjectReference exception = null;
        try {
            for (Event event : set) {
                if (event instanceof VMDeathEvent)
                    return; // the agent closes the connection next: `ended` then
                if (event instanceof VMDisconnectEvent) {
                    finish();
                    return;
                }
                if (event instanceof ClassPrepareEvent) {
                    prepared(((ClassPrepareEvent)event).referenceType());
                } else if (event instanceof BreakpointEvent) {
                    boolean isEntry = event.request().equals(entry);
                    if (isEntry) {
                        vm.eventRequestManager().deleteEventRequest(entry);
                        entry = null;
                    } else {
                        breakpoints.hit(event.request());
                    }
                    reason = isEntry ? "entry" : "breakpoint";
                    stop = (LocatableEvent)event;
                } else if (event instanceof StepEvent && reason == null) {
                    reason = "step";
                    stop = (LocatableEvent)event;
                } else if (event instanceof ExceptionEvent) {
                    reason = "exception";
                    stop = (LocatableEvent)event;
                    exception = ((ExceptionEvent)event).exception();
                }
            }
            if (stop == null)
                set.resume();
            else
                stopped(stop.thread(), reason, exception);
        } catch (VMDisconnectedException e) {
            finish();
        } catch (IncompatibleThreadStateException | RuntimeException e) {
            send("error", "The debugger failed on an event of the program: " + e);
            set.resume();
        }
    }

    private void prepared(ReferenceType type) {
        breakpoints.prepared(type);
        if (type.name().equals(mainClass) && breakpoints.isEmpty() && entry == null) {
            Method main = mainMethod(type);
            if (main != null && main.location() != null) {
                entry = vm.eventRequestManager().createBreakpointRequest(main.location());
                entry.setSuspendPolicy(EventRequest.SUSPEND_ALL);
                entry.enable();
            }
        }
    }

    // main(String[]), or the main() without arguments that newer JDKs start.
    private static Method mainMethod(ReferenceType type) {
        List<Method> withArguments = type.methodsByName("main", "([Ljava/lang/String;)V");
        if (!withArguments.isEmpty())
            return withArguments.get(0);
        List<Method> plain = type.methodsByName("main", "()V");
        return plain.isEmpty() ? null : plain.get(0);
    }

    private void stopped(ThreadReference thread, String reason, ObjectReference exception)
        throws IncompatibleThreadStateException {
        EventRequestManager requests = vm.eventRequestManager();
        requests.deleteEventRequests(new ArrayList<>(requests.stepRequests()));
        stopped = true;
        objects.clear();
        List<String> rows = frame("stopped", Long.toString(thread.uniqueID()), reason,
                                  exception == null ? "" : exception.referenceType().name(),
                                  exception == null ? "" : detailMessage(exception));
        FrameRows.add(rows, thread);
        send(rows);
    }

    // What getMessage() gives unless a class overrides it, read as a field: no code runs.
    private String detailMessage(ObjectReference exception) {
        List<ReferenceType> throwable = vm.classesByName("java.lang.Throwable");
        Field field = throwable.isEmpty() ? null : throwable.get(0).fieldByName("detailMessage");
        Value message = field == null ? null : exception.getValue(field);
        return message instanceof StringReference ? ((StringReference)message).value() : "";
    }

    private void breakpointPlaced(String path, int line, int actualLine) {
        send("breakpoint", path, Integer.toString(line), Integer.toString(actualLine));
    }

    // The end

    private void finish() {
        send("ended");
        exit.run();
    }

    private void exitProgram() {
        VirtualMachine attached = vm;
        if (attached == null || dying)
            return;
        Thread exit = new Thread(() -> {
            try {
                attached.exit(1);
            } catch (RuntimeException e) {
                // gone already
            }
        }, "tamso-debugger-exit");
        exit.setDaemon(true);
        exit.start();
        try {
            exit.join(EXIT_WAIT_MILLIS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    // Helpers

    private void addRow(List<String> rows, String name, String type, Value value) {
        ValueTexts.addRow(rows, name, type, value);
        if (!ValueTexts.isLeaf(value))
            objects.put(((ObjectReference)value).uniqueID(), (ObjectReference)value);
    }

    private ThreadReference thread(String id) throws BadMessage {
        long wanted = id(id);
        if (vm != null)
            for (ThreadReference thread : vm.allThreads())
                if (thread.uniqueID() == wanted)
                    return thread;
        throw new BadMessage("Unknown thread " + id + ".");
    }

    private void requireStopped() throws BadMessage {
        if (vm == null || !stopped || ending)
            throw new BadMessage("The program is not stopped.");
    }

    private static void arguments(List<String> f, int count) throws BadMessage {
        if (f.size() != count + 1)
            throw new BadMessage("Message " + f.get(0) + " needs " + count + " fields, not " +
                                 (f.size() - 1) + ".");
    }

    private static int number(String text) throws BadMessage {
        try {
            return Integer.parseInt(text);
        } catch (NumberFormatException e) {
            throw new BadMessage("Not a number: " + text);
        }
    }

    private static long id(String text) throws BadMessage {
        try {
            return Long.parseLong(text);
        } catch (NumberFormatException e) {
            throw new BadMessage("Not an id: " + text);
        }
    }

    private static List<String> frame(String... fields) {
        List<String> rows = new ArrayList<>();
        for (String field : fields)
            rows.add(field);
        return rows;
    }

    private void send(String... fields) { send(frame(fields)); }

    private void send(List<String> fields) {
        try {
            out.write(fields);
        } catch (IOException e) {
            System.err.println("tamso-debugger: standard output failed: " + e.getMessage());
        }
    }

    private void awaitDisconnect() {
        try {
            disconnected.await(EXIT_WAIT_MILLIS, TimeUnit.MILLISECONDS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static final class BadMessage extends Exception {
        private static final long serialVersionUID = 1;

        BadMessage(String message) { super(message); }
    }
}
