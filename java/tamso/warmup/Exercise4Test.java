// A week's JUnit 4 tests, run by the warm test runner before it says it is ready.
package tamso.warmup;

import static org.junit.Assert.assertEquals;

import org.junit.Before;
import org.junit.Test;

public class Exercise4Test {
    private int[] numbers;

    @Before
    public void setUp() {
        numbers = new int[] {3, 1, 2};
    }

    @Test
    public void sums() {
        assertEquals(6, numbers[0] + numbers[1] + numbers[2]);
    }

    @Test
    public void failsWithAMessage() {
        assertEquals("the first", 1, numbers[0]);
    }
}
