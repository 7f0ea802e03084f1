// uses junit.framework only in a comment
public class Plain { String s = "org.junit"; junit . framework . TestCase t; }
