// The breakpoints Tamso set, by source path and line, placed in every class of that source as it
// is prepared (deferred breakpoints: a class-prepare request per source file name). A line without
// code moves to the next line with code in that class.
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
    /// Where a breakpoint went: ACTUAL_LINE, or 0 when its class has no code from LINE on.
    interface Placed {
        void placed(String path, int line, int actualLine);
    }

    private static final class Wanted {
        final String path;
        final int line;
        final List<BreakpointRequest> requests = new ArrayList<>();
        final Set<ReferenceType> classes = new HashSet<>();
        int reportedLine = -1;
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

    // A line with code in this class takes the breakpoint as it is, and wins over a place an
    // earlier class moved it to (a line inside an anonymous class lies between the lines of the
    // method around it). A line without code moves to this class's next line with code when it
    // lies within the class's lines or has no place yet.
    private void place(Wanted w, ReferenceType type) {
        if (!w.classes.add(type))
            return;
        List<Location> lines;
        try {
            lines = type.allLineLocations();
        } catch (AbsentInformationException e) {
            return;
        }
        int first = Integer.MAX_VALUE, actual = Integer.MAX_VALUE;
        for (Location location : lines) {
            int number = location.lineNumber();
            if (number < 0)
                continue;
            first = Math.min(first, number);
            if (number >= w.line)
                actual = Math.min(actual, number);
        }
        if (actual == Integer.MAX_VALUE) {
            if (w.requests.isEmpty() && !type.name().contains("$"))
                report(w, 0);
            return;
        }
        boolean exact = actual == w.line;
        if (w.exact && !exact || !exact && !w.requests.isEmpty() && w.line < first)
            return;
        if (exact && !w.exact) {
            vm.eventRequestManager().deleteEventRequests(w.requests);
            w.requests.clear();
            w.exact = true;
        }
        try {
            for (Location location : type.locationsOfLine(actual)) {
                BreakpointRequest request =
                    vm.eventRequestManager().createBreakpointRequest(location);
                request.setSuspendPolicy(EventRequest.SUSPEND_ALL);
                request.enable();
                w.requests.add(request);
            }
        } catch (AbsentInformationException e) {
            return;
        }
        report(w, actual);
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
