// A week's JUnit 5 tests, run by the warm test runner before it says it is ready.
package tamso.warmup;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Disabled;
import org.junit.jupiter.api.Test;

class Exercise5Test {
    private StringBuilder text;

    @BeforeEach
    void setUp() {
        text = new StringBuilder("warm");
    }

    @Test
    void appends() {
        assertEquals("warm up", text.append(" up").toString());
    }

    @Test
    void failsWithAMessage() {
        System.out.println("printed by a test");
        assertEquals(3, text.length(), "the length");
    }

    @Test
    void throwsWhereExpected() {
        assertThrows(IndexOutOfBoundsException.class, () -> text.charAt(10));
        assertTrue(text.indexOf("a") > 0);
    }

    @Test
    void breaks() {
        throw new IllegalStateException("broken on purpose");
    }

    @Disabled("skipped on purpose")
    @Test
    void skipped() {}
}
