// The breakpoints Tamso set, by source path and line, placed in every class of that source as it
// is prepared (deferred breakpoints: a class-prepare request per source file name). A line without
// code moves to the next line with code in the file's classes.
package tamso.debugger;

import com.sun.jdi.AbsentInformationException;
import com.sun.jdi.Location;
import com.sun.jdi.ReferenceType;
import com.sun.jdi.VirtualMachine;
import com.sun.jdi.request.BreakpointRequest;
import com.sun.jdi.request.ClassPrepareRequest;
import com.sun.jdi.request.EventRequest;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;

final class Breakpoints {
    /// Where a breakpoint went: ACTUAL_LINE, or 0 when its file has no code from LINE on.
    interface Placed {
        void placed(String path, int line, int actualLine);
    }

    private static final class Wanted {
        final String path;
        final int line;
        final List<BreakpointRequest> requests = new ArrayList<>();
        final Set<ReferenceType> classes = new HashSet<>();
        // The nested classes the file's loaded classes name that are not loaded yet.
        final Set<String> unloadedNested = new HashSet<>();
        int reportedLine = -1;
        int nextLine; // where a line without code went; 0 for nowhere yet
        boolean exact;

        Wanted(String path, int line) {
            this.path = path;
            this.line = line;
        }
    }

    private final Map<String, Wanted> wanted = new LinkedHashMap<>();
    private final Set<String> watchedFiles = new HashSet<>();
    private final Placed placed;
    private VirtualMachine vm;

    Breakpoints(Placed placed) { this.placed = placed; }

    boolean isEmpty() { return wanted.isEmpty(); }

    void attach(VirtualMachine vm) {
        this.vm = vm;
        for (Wanted w : wanted.values())
            watch(w.path);
    }

    void set(String path, int line) {
        if (wanted.containsKey(key(path, line)))
            return;
        Wanted w = new Wanted(path, line);
        wanted.put(key(path, line), w);
        if (vm == null)
            return;
        watch(path);
        for (ReferenceType type : loadedClassesOf(path))
            place(w, type);
    }

    void clear(String path, int line) {
        Wanted w = wanted.remove(key(path, line));
        if (w != null && vm != null)
            vm.eventRequestManager().deleteEventRequests(w.requests);
    }

    /// A class was prepared: the breakpoints of its source go in.
    void prepared(ReferenceType type) {
        List<String> paths = sourcePaths(type);
        for (Wanted w : new ArrayList<>(wanted.values()))
            if (paths.contains(w.path))
                place(w, type);
    }

    private void watch(String path) {
        String file = path.substring(path.lastIndexOf('/') + 1);
        if (!watchedFiles.add(file))
            return;
        ClassPrepareRequest request = vm.eventRequestManager().createClassPrepareRequest();
        request.addSourceNameFilter(file);
        request.setSuspendPolicy(EventRequest.SUSPEND_ALL);
        request.enable();
    }

    // A line with code in a class takes the breakpoint as it is. A line without code moves to the
    // next line with code among the file's loaded classes, but is reported moved only once no
    // nested class the loaded ones name is still to come (a line inside an anonymous class lies
    // between two lines of the method around it), or when the program stops there.
    private void place(Wanted w, ReferenceType type) {
        if (!w.classes.add(type))
            return;
        w.unloadedNested.remove(type.name());
        w.unloadedNested.addAll(NestedClasses.unloaded(vm, type));
        int actual = firstLineFrom(type, w.line);
        if (actual == w.line) {
            if (!w.exact)
                drop(w);
            w.exact = true;
            addRequests(w, type, actual);
            report(w, actual);
            return;
        }
        if (w.exact)
            return;
        if (actual > 0 && (w.nextLine == 0 || actual < w.nextLine)) {
            drop(w);
            w.nextLine = actual;
            addRequests(w, type, actual);
        }
        if (w.unloadedNested.isEmpty())
            report(w, w.nextLine);
    }

    /// The program stopped at a breakpoint: one that moved is reported there at the latest.
    void hit(EventRequest request) {
        Object wanted = request.getProperty(Wanted.class);
        if (wanted instanceof Wanted && !((Wanted)wanted).exact)
            report((Wanted)wanted, ((Wanted)wanted).nextLine);
    }

    // The first line at or after `line` with code in the class; 0 for none.
    private static int firstLineFrom(ReferenceType type, int line) {
        int first = Integer.MAX_VALUE;
        try {
            for (Location location : type.allLineLocations())
                if (location.lineNumber() >= line)
                    first = Math.min(first, location.lineNumber());
        } catch (AbsentInformationException e) {
            return 0;
        }
        return first == Integer.MAX_VALUE ? 0 : first;
    }

    private void addRequests(Wanted w, ReferenceType type, int line) {
        try {
            for (Location location : type.locationsOfLine(line)) {
                BreakpointRequest request =
                    vm.eventRequestManager().createBreakpointRequest(location);
                request.setSuspendPolicy(EventRequest.SUSPEND_ALL);
                request.putProperty(Wanted.class, w);
                request.enable();
                w.requests.add(request);
            }
        } catch (AbsentInformationException e) {
            // no lines: nothing to place
        }
    }

    private void drop(Wanted w) {
        vm.eventRequestManager().deleteEventRequests(w.requests);
        w.requests.clear();
    }

    private void report(Wanted w, int actualLine) {
        if (w.reportedLine == actualLine)
            return;
        w.reportedLine = actualLine;
        placed.placed(w.path, w.line, actualLine);
    }

    // The loaded classes that may come from this source: those of its package only, so that the
    // JDK's thousands of classes are not asked for their source files.
    private List<ReferenceType> loadedClassesOf(String path) {
        int slash = path.lastIndexOf('/');
        String packagePrefix = slash < 0 ? "" : path.substring(0, slash).replace('/', '.') + ".";
        List<ReferenceType> classes = new ArrayList<>();
        for (ReferenceType type : vm.allClasses()) {
            String name = type.name();
            if (name.startsWith(packagePrefix) && name.indexOf('[') < 0 &&
                name.indexOf('.', packagePrefix.length()) < 0 && type.isPrepared() &&
                sourcePaths(type).contains(path))
                classes.add(type);
        }
        return classes;
    }

    private static List<String> sourcePaths(ReferenceType type) {
        try {
            return type.sourcePaths(null);
        } catch (AbsentInformationException e) {
            return new ArrayList<>();
        }
    }

    private static String key(String path, int line) { return line + ":" + path; }
}
