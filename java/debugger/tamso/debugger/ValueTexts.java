// How a value reads in the variables: its type as the source spells it, its text, its id and its
// count of children. Only what the agent can tell without running code in the program.
package tamso.debugger;

import com.sun.jdi.ArrayReference;
import com.sun.jdi.BooleanValue;
import com.sun.jdi.CharValue;
import com.sun.jdi.ClassType;
import com.sun.jdi.Field;
import com.sun.jdi.ObjectReference;
import com.sun.jdi.PrimitiveValue;
import com.sun.jdi.ReferenceType;
import com.sun.jdi.StringReference;
import com.sun.jdi.Value;
import java.util.ArrayList;
import java.util.List;

final class ValueTexts {
    /// A string's text is cut after this many characters, so that a row stays small.
    static final int MAX_STRING_CHARS = 1000;

    private ValueTexts() {}

    /// "java.lang.String[]" as "String[]"; other packages stay, a nested class reads "Calc.Inner".
    static String typeName(String name) {
        int bracket = name.indexOf('[');
        String element = bracket < 0 ? name : name.substring(0, bracket);
        String dims = bracket < 0 ? "" : name.substring(bracket);
        if (element.startsWith("java.lang.") && element.indexOf('.', 10) < 0)
            element = element.substring(10);
        return nestedAsSource(element) + dims;
    }

    /// The 5 fields of a row: NAME, TYPE, VALUE, OBJECT_ID, CHILDREN.
    static void addRow(List<String> rows, String name, String type, Value value) {
        rows.add(name);
        rows.add(typeName(type));
        rows.add(text(value));
        rows.add(Long.toString(isLeaf(value) ? 0 : ((ObjectReference)value).uniqueID()));
        rows.add(Integer.toString(children(value)));
    }

    static boolean isLeaf(Value value) {
        return !(value instanceof ObjectReference) || value instanceof StringReference;
    }

    static String text(Value value) {
        if (value == null)
            return "null";
        if (value instanceof StringReference)
            return quoted(((StringReference)value).value(), '"');
        if (value instanceof CharValue)
            return quoted(String.valueOf(((CharValue)value).value()), '\'');
        if (value instanceof BooleanValue)
            return String.valueOf(((BooleanValue)value).value());
        if (value instanceof PrimitiveValue)
            return value.toString(); // the mirror's own text of the number: 6, 3.5, 1.0E10
        if (value instanceof ArrayReference) {
            String type = typeName(value.type().name());
            int bracket = type.indexOf('[');
            return type.substring(0, bracket + 1) + ((ArrayReference)value).length() +
                type.substring(bracket + 1);
        }
        String binary = value.type().name(); // "week.Calc$Inner" reads "Calc.Inner"
        return nestedAsSource(binary.substring(binary.lastIndexOf('.') + 1));
    }

    static int children(Value value) {
        if (value instanceof ArrayReference)
            return ((ArrayReference)value).length();
        if (isLeaf(value))
            return 0;
        return instanceFields(((ObjectReference)value).referenceType()).size();
    }

    /// The instance fields of a class, then of its superclasses up to but not including Object.
    static List<Field> instanceFields(ReferenceType type) {
        List<Field> fields = new ArrayList<>();
        for (ReferenceType t = type; t instanceof ClassType && !t.name().equals("java.lang.Object");
             t = ((ClassType)t).superclass())
            for (Field field : t.fields())
                if (!field.isStatic())
                    fields.add(field);
        return fields;
    }

    private static String quoted(String text, char quote) {
        boolean cut = text.length() > MAX_STRING_CHARS;
        String shown = cut ? text.substring(0, MAX_STRING_CHARS) : text;
        StringBuilder out = new StringBuilder(shown.length() + 2).append(quote);
        for (int i = 0; i < shown.length(); i++) {
            char c = shown.charAt(i);
            if (c == quote || c == '\\')
                out.append('\\').append(c);
            else if (c == '\n')
                out.append("\\n");
            else if (c == '\t')
                out.append("\\t");
            else
                out.append(c);
        }
        return out.append(quote).append(cut ? "…" : "").toString();
    }

    // "Calc$Inner" as "Calc.Inner"; compiler-made names such as "Calc$1" keep their '$'.
    private static String nestedAsSource(String name) {
        StringBuilder out = new StringBuilder(name);
        for (int i = out.indexOf("$"); i >= 0 && i + 1 < out.length(); i = out.indexOf("$", i + 1))
            if (i > 0 && Character.isJavaIdentifierStart(out.charAt(i + 1)) &&
                out.charAt(i + 1) != '$' && out.charAt(i - 1) != '.' && out.charAt(i - 1) != '$')
                out.setCharAt(i, '.');
        return out.toString();
    }
}
