// Which compiled classes are JUnit test classes, and how the Compiled classes list marks each.
#pragma once

#include "workspace/runnable_marks.h"

#include <QString>

namespace tamso {

/// True when the class file at `path` holds a test class: neither abstract nor an interface, not
/// nested (a NAME$*.class whose NAME.class beside it names a nested class), and a test annotation
/// in its constant pool, or junit/framework/TestCase as its super class, or a test annotation in
/// one of the NAME$*.class files beside it.
bool classFileIsTest(const QString &path);

/// Test for a test class, else Runnable for a class that a runtime of `runtimeFeature` launches
/// (isRunnable), else Plain; the file is read once.
ClassMark classFileMark(const QString &path, int runtimeFeature);

} // namespace tamso
