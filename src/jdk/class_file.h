// What a compiled class file says about itself: its binary name and whether it can be launched.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace tamso {

enum class ClassFileProblem { None, Unreadable, NotAClassFile, BadName };

// What a class's methods offer a launcher: a summary, so that its size never grows with theirs.
struct LaunchMethods {
    bool publicStaticMain = false;      // public static void main(String[])
    bool staticMain = false;            // a non-private static main(String[]) or main()
    bool instanceMain = false;          // a non-private instance main(String[]) or main()
    bool noArgumentConstructor = false; // a non-private constructor without parameters
};

// What a class shows of JUnit.
struct TestTraits {
    bool marker = false;          // its constant pool names one of JUnit's test annotations
    bool extendsTestCase = false; // its super class is JUnit 3's junit/framework/TestCase
    bool namesNested = false;     // its constant pool names a class nested in it (NAME$...)
};

struct ClassFileInfo {
    ClassFileProblem problem = ClassFileProblem::None;
    QString readError;  // the system's words when the file could not be read
    QString binaryName; // pkg/sub/Main, Outer$Inner; empty unless problem is None
    int majorVersion = 0;
    quint16 access = 0;
    LaunchMethods launch;
    TestTraits test;
};

/// Parses class file bytes; NotAClassFile for anything that is not one (junk, truncated, cut
/// constant pool), BadName when this_class is not a Java binary name.
ClassFileInfo parseClassFile(const QByteArray &bytes);

/// The names of the public methods that the class declares, in the file's order, each once:
/// overloads, constructors, main and what the compiler made (bridges, synthetic ones) left out.
/// None for bytes that are not a class file.
QStringList publicMethodNames(const QByteArray &bytes);

/// The largest file taken for a class file: far past what any compiler writes.
inline constexpr qsizetype maxClassFileBytes = 16 * 1024 * 1024;

/// Reads and parses the file at `path`; Unreadable with the system's words when it cannot be read,
/// NotAClassFile for anything but a regular file of at most maxClassFileBytes (a pipe or device is
/// never waited on). Its cost grows with the bytes read, whatever they hold.
ClassFileInfo readClassFile(const QString &path);

/// publicMethodNames of the file at `path`, read as readClassFile reads it; none when it cannot be.
QStringList readPublicMethodNames(const QString &path);

/// Modified UTF-8 (as class files store names) as text; sets `ok` false on a malformed sequence.
QString decodeModifiedUtf8(QByteArrayView bytes, bool *ok);

/// True for identifiers separated by "/": no empty part, no control or format characters, no
/// unpaired surrogates, never starting with "-".
bool isBinaryName(const QString &name);

/// True when a runtime of feature version `runtimeFeature` (0: unknown, taken as older than 25)
/// can load the class and launch a main it declares: public static void main(String[]); from 25
/// on also any non-private main(String[]) or main(), an instance one needing a non-private
/// constructor without arguments in a class that is neither abstract nor an interface.
bool isRunnable(const ClassFileInfo &info, int runtimeFeature);

/// readClassFile then isRunnable; false for a file that cannot be read or parsed.
bool classFileRunnable(const QString &path, int runtimeFeature);

/// True for a class that JUnit may run: one that is neither abstract nor an interface (a nested
/// class is left to its outer class by the caller, which sees the files beside it).
bool isTestCandidate(const ClassFileInfo &info);

} // namespace tamso
