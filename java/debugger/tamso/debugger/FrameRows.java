// A thread's frames as the rows of `stopped` and `frames`: INDEX, CLASS, METHOD, SOURCE_PATH, LINE,
// OWN, newest first.
package tamso.debugger;

import com.sun.jdi.AbsentInformationException;
import com.sun.jdi.IncompatibleThreadStateException;
import com.sun.jdi.Location;
import com.sun.jdi.Method;
import com.sun.jdi.StackFrame;
import com.sun.jdi.ThreadReference;
import java.util.List;

final class FrameRows {
    /// A frame's rows stay far inside a frame's bounds even for a stack overflow's depth.
    static final int MAX_FRAMES = 10_000;
    private static final String[] LIBRARY_PREFIXES = {"java.", "javax.", "jdk.", "sun.",
                                                      "com.sun."};

    private FrameRows() {}

    static void add(List<String> rows, ThreadReference thread)
        throws IncompatibleThreadStateException {
        int count = Math.min(thread.frameCount(), MAX_FRAMES);
        List<StackFrame> frames = thread.frames(0, count);
        for (int index = 0; index < frames.size(); index++) {
            Location location = frames.get(index).location();
            String className = location.declaringType().name();
            rows.add(Integer.toString(index));
            rows.add(className);
            rows.add(methodText(location.method()));
            rows.add(sourcePath(location));
            rows.add(Integer.toString(location.lineNumber()));
            rows.add(isLibrary(className) ? "0" : "1");
        }
    }

    /// The JDK's classes, and the classes it makes for lambdas ("week.Calc$$Lambda/0x...").
    static boolean isLibrary(String className) {
        if (className.contains("$$Lambda"))
            return true;
        for (String prefix : LIBRARY_PREFIXES)
            if (className.startsWith(prefix))
                return true;
        return false;
    }

    /// "divide(int, int)", "main(String[])", "format(String, Object...)"; a constructor by its
    /// class's name.
    static String methodText(Method method) {
        String name = method.name();
        if (name.equals("<init>")) {
            String type = ValueTexts.typeName(method.declaringType().name());
            name = type.substring(type.lastIndexOf('.') + 1);
        }
        StringBuilder text = new StringBuilder(name).append('(');
        List<String> types = method.argumentTypeNames();
        for (int i = 0; i < types.size(); i++) {
            String type = ValueTexts.typeName(types.get(i));
            if (i == types.size() - 1 && method.isVarArgs() && type.endsWith("[]"))
                type = type.substring(0, type.length() - 2) + "...";
            text.append(i > 0 ? ", " : "").append(type);
        }
        return text.append(')').toString();
    }

    private static String sourcePath(Location location) {
        try {
            return location.sourcePath(null);
        } catch (AbsentInformationException e) {
            return "";
        }
    }
}
