#include "test_class.h"

#include "jdk/class_file.h"

#include <QDir>
#include <QFileInfo>

namespace tamso {

namespace {

// A @Nested class carries the tests of its outer class; only a class whose constant pool names
// a class nested in it makes the folder worth listing.
bool nestedClassHasMarker(const QString &path) {
    const QFileInfo file(path);
    const QDir directory = file.dir();
    const QStringList nested = directory.entryList(
        {file.completeBaseName() + QStringLiteral("$*.class")}, QDir::Files | QDir::CaseSensitive);
    for (const QString &name : nested)
        if (readClassFile(directory.filePath(name)).test.marker)
            return true;
    return false;
}

// "$" is a legal letter of a name: a class is nested only when a class file beside it, named
// before one of its "$", names a class nested in it.
bool isNested(const QString &path) {
    const QFileInfo file(path);
    const QString name = file.completeBaseName();
    for (qsizetype at = name.indexOf(u'$'); at > 0; at = name.indexOf(u'$', at + 1)) {
        const QString outer = file.dir().filePath(name.left(at) + QStringLiteral(".class"));
        if (QFileInfo(outer).isFile() && readClassFile(outer).test.namesNested)
            return true;
    }
    return false;
}

bool isTestClass(const ClassFileInfo &info, const QString &path) {
    if (!isTestCandidate(info) || isNested(path))
        return false;
    const TestTraits &test = info.test;
    return test.marker || test.extendsTestCase || (test.namesNested && nestedClassHasMarker(path));
}

} // namespace

bool classFileIsTest(const QString &path) { return isTestClass(readClassFile(path), path); }

ClassMark classFileMark(const QString &path, int runtimeFeature) {
    const ClassFileInfo info = readClassFile(path);
    if (isTestClass(info, path))
        return ClassMark::Test;
    return isRunnable(info, runtimeFeature) ? ClassMark::Runnable : ClassMark::Plain;
}

} // namespace tamso
