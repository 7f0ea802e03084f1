// New classes from a template: the kinds, the checks of a class name, the package line and the
// source text of each kind.
#pragma once

#include "workspace/prompter.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>

namespace tamso {

/// The kinds of class a new one can be; the first is the default.
enum class ClassKind { ClassWithMain, Class, AbstractClass, Interface, Enum, Record, Test };

/// True when a JDK of feature version `jdkFeature` compiles records (16 on).
bool recordsAllowed(int jdkFeature);

/// Why `name` cannot name a new class in `folder`, in a sentence for the dialog: empty, not an
/// identifier, a keyword, a source of that name there, or one whose name differs only in case.
/// Empty when it can.
QString classNameProblem(const QString &name, const QString &folder);

/// The package a new class in `directory` belongs to: the one its sources declare when it holds
/// any, else its folders below the first folder under `projectRoot` ("week4/shapes": "shapes").
/// Empty for the default package.
QString newClassPackage(const QString &directory, const QString &projectRoot);

/// The test class's name proposed for the source `fileName`: "Calculator.java" gives
/// "CalculatorTest".
QString testClassNameFor(const QString &fileName);

/// What a new class is made of.
struct NewClass {
    QString name;
    ClassKind kind = ClassKind::ClassWithMain;
    QStringList testedMethods; // for a test class: one test each; none: one example test
};

} // namespace tamso

Q_DECLARE_METATYPE(tamso::NewClass)

namespace tamso {

/// `header` (a new source's), the package line when `packageName` is not empty, then the kind's
/// skeleton, indented four blanks, every line ended by CR LF as the header's are.
QString classSource(const QString &header, const QString &packageName, const NewClass &newClass);

/// The test class proposed for the source at `sourcePath`: named after it, with a test for each
/// public method of the class file beside it (none when there is no such file yet).
NewClass proposedTestClass(const QString &sourcePath);

/// Writes NAME.java with its header and skeleton into `directory`; its path, or with `failure`
/// set the system's words for a write that failed.
QString writeNewClass(const QString &directory, const QString &projectRoot,
                      const NewClass &newClass, QString *failure);

/// Writes the new class into `directory`, then `showNewSource` (its file name: the lists show it
/// selected), then opens it in the editor; a failure shows the "File Error" box.
void createNewClass(const QString &directory, const QString &projectRoot, const QString &editorPath,
                    const NewClass &newClass, Prompter &prompter,
                    const std::function<void(const QString &fileName)> &showNewSource);

} // namespace tamso
