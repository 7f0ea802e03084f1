// What a student's week looks like to the compiler: the warm-up source of Tamso's compile server.
package tamso.warmup;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Comparator;
import java.util.HashMap;
import java.util.Iterator;
import java.util.List;
import java.util.Map;
import java.util.NoSuchElementException;
import java.util.Optional;
import java.util.Scanner;
import java.util.function.Function;
import java.util.function.Supplier;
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

    static final class Student implements Comparable<Student> {
        final String name;
        final int year;

        Student(String name, int year) {
            this.name = name;
            this.year = year;
        }

        @Override
        public int compareTo(Student other) {
            return year != other.year ? Integer.compare(year, other.year)
                                      : name.compareTo(other.name);
        }

        @Override
        public boolean equals(Object o) {
            if (!(o instanceof Student))
                return false;
            Student other = (Student) o;
            return name.equals(other.name) && year == other.year;
        }

        @Override
        public int hashCode() {
            return 31 * name.hashCode() + year;
        }

        @Override
        public String toString() {
            return name + " (" + year + ")";
        }
    }

    static class TooLow extends Exception {
        TooLow(String message) {
            super(message);
        }
    }

    // Counts from 0 up to the course's number of students.
    class Counter implements Iterable<Integer> {
        @Override
        public Iterator<Integer> iterator() {
            return new Iterator<Integer>() {
                private int next = 0;

                @Override
                public boolean hasNext() {
                    return next < marks.size();
                }

                @Override
                public Integer next() {
                    if (!hasNext())
                        throw new NoSuchElementException();
                    return next++;
                }
            };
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

    static int checked(int mark) throws TooLow {
        if (mark < 0)
            throw new TooLow("below zero: " + mark);
        return mark;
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

    static int sum(int... values) {
        int total = 0;
        for (int i = 0; i < values.length; i++)
            total += values[i];
        return total;
    }

    static String answer(String word) {
        switch (word.toLowerCase()) {
        case "yes":
        case "y":
            return "agreed";
        case "no":
            return "refused";
        default:
            return "unknown: " + word;
        }
    }

    static char shifted(char c, int by) {
        return Character.isLetter(c) ? (char) ('a' + (Character.toLowerCase(c) - 'a' + by) % 26)
                                     : c;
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
        for (int index : course.new Counter())
            System.out.print(index + " ");
        List<Shape> shapes = Arrays.asList(new Circle(1.5), new Rectangle(2, 3));
        shapes.forEach(shape -> System.out.println(shape.describe()));
        Function<Integer, String> square = n -> n + "^2=" + n * n;
        System.out.println(IntStream.rangeClosed(1, 5).boxed().map(square)
                               .collect(Collectors.joining(", ")));
        System.out.println(IntStream.range(0, 10).mapToObj(Integer::toString)
                               .collect(Collectors.joining(",")));
        List<String> words = new ArrayList<>(Arrays.asList("pear", "Apple", "fig", "yes"));
        words.sort(Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()));
        words.stream().map(String::toUpperCase).forEach(System.out::println);
        Map<Integer, List<String>> byLength =
            words.stream().collect(Collectors.groupingBy(String::length));
        Supplier<List<Student>> fresh = ArrayList::new;
        List<Student> students = fresh.get();
        students.add(new Student("Ada", 2));
        students.add(new Student("Alan", 1));
        Collections.sort(students);
        Optional<Student> first = students.stream().filter(s -> s.year > 1).findFirst();
        System.out.println(byLength + " " + first.map(Student::toString).orElse("none") + " " +
                           largest(Arrays.asList(3, 9, 4)) + " " + fibonacci(10) + " " +
                           sum(1, 2, 3) + " " + answer(words.get(0)));
        try {
            checked(-1);
        } catch (TooLow e) {
            System.out.println(e.getMessage());
        } finally {
            System.out.println("checked");
        }
        StringBuilder text = new StringBuilder();
        try (Scanner in = new Scanner("1 2 3")) {
            while (in.hasNextInt())
                text.append(in.nextInt()).append(' ');
        }
        int[] letters = new int[26];
        for (char c : "hello world".toCharArray())
            if (c != ' ')
                letters[shifted(c, 3) - 'a']++;
        int[][] grid = new int[3][4];
        for (int[] row : grid)
            Arrays.fill(row, 7);
        long big = 1L << 40;
        int k = 0;
        do {
            k += 3;
        } while (k < 10 && big > 0);
        Runnable done = new Runnable() {
            @Override
            public void run() {
                System.out.println(text.toString().trim() + " " + Arrays.deepToString(grid));
            }
        };
        done.run();
        Object o = shapes.get(0);
        if (o instanceof Circle)
            System.out.println(((Circle) o).area() > 1 ? "big" : "small");
        System.out.println(Arrays.toString(letters) + " " + Math.max(k, big / 3.0));
    }
}
