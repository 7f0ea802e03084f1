// What a student's week looks like to the compiler: the warm-up source of Tamso's compile server.
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Scanner;
import java.util.function.Function;
import java.util.stream.Collectors;
import java.util.stream.IntStream;

public class Exercise {
    interface Shape {
        double area();

        default String describe() {
            return getClass().getSimpleName() + " " + String.format("%.2f", area());
        }
    }

    static final class Circle implements Shape {
        private final double radius;

        Circle(double radius) {
            this.radius = radius;
        }

        @Override
        public double area() {
            return Math.PI * radius * radius;
        }
    }

    static final class Rectangle implements Shape {
        private final double width, height;

        Rectangle(double width, double height) {
            this.width = width;
            this.height = height;
        }

        @Override
        public double area() {
            return width * height;
        }
    }

    enum Grade { FAIL, PASS, GOOD, EXCELLENT }

    private final Map<String, List<Integer>> marks = new HashMap<>();

    void add(String student, int mark) {
        marks.computeIfAbsent(student, name -> new ArrayList<>()).add(mark);
    }

    double average(String student) {
        List<Integer> list = marks.getOrDefault(student, Collections.emptyList());
        int sum = 0;
        for (int mark : list)
            sum += mark;
        return list.isEmpty() ? 0 : (double) sum / list.size();
    }

    Grade grade(double average) {
        if (average >= 90)
            return Grade.EXCELLENT;
        else if (average >= 75)
            return Grade.GOOD;
        return average >= 50 ? Grade.PASS : Grade.FAIL;
    }

    static <T extends Comparable<T>> T largest(List<T> items) {
        T best = items.get(0);
        for (T item : items)
            if (item.compareTo(best) > 0)
                best = item;
        return best;
    }

    static int fibonacci(int n) {
        return n < 2 ? n : fibonacci(n - 1) + fibonacci(n - 2);
    }

    public static void main(String[] args) {
        Exercise course = new Exercise();
        String[] names = {"Ada", "Alan", "Grace"};
        for (int i = 0; i < names.length; i++)
            for (int j = 0; j < 3; j++)
                course.add(names[i], 40 + (i * 17 + j * 11) % 60);
        for (String name : names) {
            double average = course.average(name);
            switch (course.grade(average)) {
            case EXCELLENT:
                System.out.println(name + ": excellent");
                break;
            default:
                System.out.println(name + ": " + course.grade(average).name().toLowerCase());
            }
        }
        List<Shape> shapes = Arrays.asList(new Circle(1.5), new Rectangle(2, 3));
        shapes.forEach(shape -> System.out.println(shape.describe()));
        Function<Integer, String> square = n -> n + "^2=" + n * n;
        System.out.println(IntStream.rangeClosed(1, 5).boxed().map(square)
                               .collect(Collectors.joining(", ")));
        System.out.println(largest(Arrays.asList(3, 9, 4)) + " " + fibonacci(10));
        StringBuilder text = new StringBuilder();
        try (Scanner in = new Scanner("1 2 3")) {
            while (in.hasNextInt())
                text.append(in.nextInt()).append(' ');
        }
        int[][] grid = new int[3][4];
        for (int[] row : grid)
            Arrays.fill(row, 7);
        System.out.println(text.toString().trim() + " " + Arrays.deepToString(grid));
        Object o = shapes.get(0);
        if (o instanceof Circle)
            System.out.println(((Circle) o).area() > 1 ? "big" : "small");
    }
}
