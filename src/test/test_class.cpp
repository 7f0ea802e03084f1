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

bool isTestClass(const ClassFileInfo &info, const QString &path) {
    if (!isTestCandidate(info))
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
