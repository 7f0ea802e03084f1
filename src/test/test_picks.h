// The tests of a finished run that can be run again: those that failed, and the one a line of its
// report names; and the launcher's selectors that run them.
#pragma once

#include "test_report.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tamso {

/// Whether `selector` is a method's selector of Java names ("pkg.Outer$Inner#m(int[])"), which
/// the launcher reads as one argument; the others are never offered.
bool isSelector(QStringView selector);

/// The selectors of the tests that failed in `report` (the stuck test among them), each once, in
/// the order they ended.
QStringList failedTestSelectors(const TestReport &report);

/// The test that lines of JUnit's printed report name, by line (counted from 0 in `printed`): a
/// line of its tree whose names, from its class down, are those of a result of `report`, and each
/// line of a failure for which JUnit prints a MethodSource.
QHash<int, QString> testLinesOf(QStringView printed, const TestReport &report);

/// The launcher's selectors: "--select-class=NAME" for each class, then
/// "--select-method=CLASS#METHOD(TYPES)" for each method.
QStringList selectorArguments(const QStringList &classNames, const QStringList &methods);

/// The binary class name in a method's selector: "pkg.Outer$Inner" of "pkg.Outer$Inner#m()".
QString selectorClass(const QString &selector);

/// A method's selector as Java names a method: "pkg.CalculatorTest.adds()".
QString selectorTitle(const QString &selector);

} // namespace tamso
