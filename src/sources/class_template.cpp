/*
 * Creates a new Java source file from a name and a kind of class, and opens it in the editor.
 * classNameProblem judges a name against Java's rules and the folder's contents, and
 * proposedTestClass fills in a test for an existing source. createNewClass then runs the whole
 * path: writeNewClass works out the package, has classSource put header, package line and skeleton
 * together, and writes the file, after which the source is shown and the editor launched. The
 * writing steps do not check the name again, so classNameProblem has to come first.
 */
#include "class_template.h"

#include "jdk/class_file.h"
#include "jdk/package_root.h"
#include "jdk/source_package.h"
#include "platform/conventions.h"
#include "process/failure.h"
#include "process/process_runner.h"
#include "source_files.h"
#include "workspace/file_error.h"
#include "workspace/whole_file_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tamso {

namespace {

// Reserved words, the literals, and the names Java refuses for a type of its own.
const QStringList &unusableNames() {
    static const QStringList names = {
        QStringLiteral("abstract"),  QStringLiteral("assert"),     QStringLiteral("boolean"),
        QStringLiteral("break"),     QStringLiteral("byte"),       QStringLiteral("case"),
        QStringLiteral("catch"),     QStringLiteral("char"),       QStringLiteral("class"),
        QStringLiteral("const"),     QStringLiteral("continue"),   QStringLiteral("default"),
        QStringLiteral("do"),        QStringLiteral("double"),     QStringLiteral("else"),
        QStringLiteral("enum"),      QStringLiteral("extends"),    QStringLiteral("final"),
        QStringLiteral("finally"),   QStringLiteral("float"),      QStringLiteral("for"),
        QStringLiteral("goto"),      QStringLiteral("if"),         QStringLiteral("implements"),
        QStringLiteral("import"),    QStringLiteral("instanceof"), QStringLiteral("int"),
        QStringLiteral("interface"), QStringLiteral("long"),       QStringLiteral("native"),
        QStringLiteral("new"),       QStringLiteral("package"),    QStringLiteral("private"),
        QStringLiteral("protected"), QStringLiteral("public"),     QStringLiteral("return"),
        QStringLiteral("short"),     QStringLiteral("static"),     QStringLiteral("strictfp"),
        QStringLiteral("super"),     QStringLiteral("switch"),     QStringLiteral("synchronized"),
        QStringLiteral("this"),      QStringLiteral("throw"),      QStringLiteral("throws"),
        QStringLiteral("transient"), QStringLiteral("try"),        QStringLiteral("void"),
        QStringLiteral("volatile"),  QStringLiteral("while"),      QStringLiteral("_"),
        QStringLiteral("true"),      QStringLiteral("false"),      QStringLiteral("null"),
        QStringLiteral("var"),       QStringLiteral("yield"),      QStringLiteral("record"),
        QStringLiteral("sealed"),    QStringLiteral("permits")};
    return names;
}

// The slash is refused here, so a name that would reach into another folder does not pass,
// whatever isBinaryName accepts.
bool isIdentifier(const QString &name) { return !name.contains(u'/') && isBinaryName(name); }

// A test named after a method of Object or of the assertions would clash with it.
QString testMethodName(const QString &method) {
    static const QStringList taken = {
        QStringLiteral("toString"),  QStringLiteral("hashCode"), QStringLiteral("getClass"),
        QStringLiteral("clone"),     QStringLiteral("finalize"), QStringLiteral("notify"),
        QStringLiteral("notifyAll"), QStringLiteral("wait"),     QStringLiteral("fail")};
    // toString becomes toStringTest and assertValid becomes assertValidTest; a method called add
    // keeps its name.
    if (taken.contains(method) || method.startsWith(QStringLiteral("assert")))
        return method + QStringLiteral("Test");
    return method;
}

QStringList testLines(const QString &name, const QStringList &methods) {
    QStringList lines{QStringLiteral("import org.junit.jupiter.api.Test;"), QString(),
                      QStringLiteral("import static org.junit.jupiter.api.Assertions.*;"),
                      QString(), QStringLiteral("class %1 {").arg(name)};
    // Each test brings its own blank line in front, which also separates the first one from the
    // class's opening line.
    auto test = [&lines](const QString &method, const QString &body) {
        lines << QString() << QStringLiteral("    @Test")
              << QStringLiteral("    void %1() {").arg(method) << QStringLiteral("        ") + body
              << QStringLiteral("    }");
    };
    // With no methods to test, the class still gets one test, which passes and shows the form; the
    // tests for named methods fail until they are written.
    if (methods.isEmpty())
        test(QStringLiteral("example"), QStringLiteral("assertEquals(2, 1 + 1);"));
    for (const QString &method : methods)
        test(testMethodName(method), QStringLiteral("fail(\"Write this test\");"));
    return lines << QStringLiteral("}");
}

QStringList skeletonLines(const NewClass &c) {
    const QString &n = c.name;
    // Without a default case a compiler can warn when a new kind is not handled here; the empty
    // list after the switch serves only a value outside the enum.
    switch (c.kind) {
    case ClassKind::ClassWithMain:
        return {QStringLiteral("public class %1 {").arg(n), QString(),
                QStringLiteral("    public static void main(String[] args) {"),
                QStringLiteral("    }"), QStringLiteral("}")};
    case ClassKind::Class:
        return {QStringLiteral("public class %1 {").arg(n), QString(), QStringLiteral("}")};
    case ClassKind::AbstractClass:
        return {QStringLiteral("public abstract class %1 {").arg(n), QString(),
                QStringLiteral("}")};
    case ClassKind::Interface:
        return {QStringLiteral("public interface %1 {").arg(n), QString(), QStringLiteral("}")};
    case ClassKind::Enum:
        return {QStringLiteral("public enum %1 {").arg(n), QStringLiteral("}")};
    // The empty brackets are part of the syntax: a record needs a component list even when it has
    // no components. Whether the JDK knows records is for recordsAllowed to say; it is not asked
    // here.
    case ClassKind::Record:
        return {QStringLiteral("public record %1() {").arg(n), QStringLiteral("}")};
    case ClassKind::Test:
        return testLines(n, c.testedMethods);
    }
    return {};
}

} // namespace

bool recordsAllowed(int jdkFeature) { return jdkFeature >= 16; }

// An empty result means the name can be used. The tests on the name itself come first, so the
// folder is read only for a name Java accepts.
QString classNameProblem(const QString &name, const QString &folder) {
    if (name.isEmpty())
        return QCoreApplication::translate("ClassTemplate", "Type the name of the class.");
    if (!isIdentifier(name))
        return QCoreApplication::translate(
                   "ClassTemplate",
                   "%1 is not a Java name: it starts with a letter and holds only letters, digits "
                   "and _.")
            .arg(name);
    if (unusableNames().contains(name))
        return QCoreApplication::translate(
                   "ClassTemplate", "%1 is a word of the Java language and cannot name a class.")
            .arg(name);
    const QString fileName = name + QStringLiteral(".java");
    // Folders and hidden entries count too, since anything with that name stands in the new file's
    // way.
    const QStringList present = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    if (present.contains(fileName))
        return QCoreApplication::translate("ClassTemplate", "%1 is in this folder already.")
            .arg(fileName);
    // Runs after the exact match, so whatever it finds differs in case: calc.java blocks
    // Calc.java, because a file system that ignores case would take the two for one file.
    for (const QString &other : present)
        if (other.compare(fileName, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate(
                       "ClassTemplate",
                       "%1 is in this folder, a name that differs from %2 only in case.")
                .arg(other, fileName);
    return {};
}

QString newClassPackage(const QString &directory, const QString &projectRoot) {
    // Sources already in the folder decide: the new class joins the package declared by the first
    // of them, even where the folder's path suggests another.
    if (const QStringList names = javaSourceNames(directory); !names.isEmpty())
        return declaredPackageOfFile(platform::joinPath(directory, names.front()));
    const QString relative = QDir(projectRoot).relativeFilePath(directory);
    if (relative == u'.' || relative.startsWith(QStringLiteral("..")))
        return {};
    // Below the project root, week1/shapes/round gives shapes.round, and week1 alone gives an
    // empty name, the default package.
    QStringList folders = relative.split(u'/', Qt::SkipEmptyParts);
    if (!folders.isEmpty())
        folders.removeFirst(); // the week's or exercise's folder is the package root
    // One folder that cannot be part of a package name drops the whole package, as a name with
    // that folder left out would not match the path.
    for (const QString &folder : folders)
        if (!isIdentifier(folder) || unusableNames().contains(folder))
            return {};
    return folders.join(u'.');
}

QString testClassNameFor(const QString &fileName) {
    return QFileInfo(fileName).completeBaseName() + QStringLiteral("Test");
}

QString classSource(const QString &header, const QString &packageName, const NewClass &newClass) {
    // Every line ends in "\r\n", the last one included, and a blank line follows the header and
    // the package line. In the default package the package line is left out with its blank line.
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = header + lineEnd + lineEnd;
    if (!packageName.isEmpty())
        text += QStringLiteral("package %1;").arg(packageName) + lineEnd + lineEnd;
    for (const QString &line : skeletonLines(newClass))
        text += line + lineEnd;
    return text;
}

NewClass proposedTestClass(const QString &sourcePath) {
    const QFileInfo source(sourcePath);
    // The method names come from the compiled class beside the source, so they are those of the
    // last compilation, not of later edits. If the list is empty, testLines writes its example
    // test.
    return {testClassNameFor(source.fileName()), ClassKind::Test,
            readPublicMethodNames(
                source.dir().filePath(source.completeBaseName() + QStringLiteral(".class")))};
}

QString writeNewClass(const QString &directory, const QString &projectRoot,
                      const NewClass &newClass, QString *failure) {
    // `failure` must not be null: it is overwritten each time and is empty after success. The path
    // is returned in both cases. newClassPackage runs before the write, so it sees the folder
    // without the new file and cannot read the package from it.
    const QString path = platform::joinPath(directory, newClass.name + QStringLiteral(".java"));
    *failure = writeWholeFile(
        path, classSource(newSourceHeader(path), newClassPackage(directory, projectRoot), newClass)
                  .toUtf8());
    return path;
}

void createNewClass(const QString &directory, const QString &projectRoot, const QString &editorPath,
                    const NewClass &newClass, Prompter &prompter,
                    const std::function<void(const QString &fileName)> &showNewSource) {
    QString failure;
    const QString path = writeNewClass(directory, projectRoot, newClass, &failure);
    if (!failure.isEmpty())
        return showFileError(prompter, failure);
    // Comes before the launch, so the new source is shown even when the editor does not start.
    showNewSource(platform::lastPathElement(path));
    try {
        launch(editorPath, {path});
    } catch (const Failure &launchFailure) {
        // The file stays in place; only the failed launch is reported.
        showFileError(prompter, launchFailure.message);
    }
}

} // namespace tamso
