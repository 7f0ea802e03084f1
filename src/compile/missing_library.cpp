/*
 * Scans the compiler's output for its English error about a package that does not exist, collects
 * each name once unless it belongs to the JDK, and words one translated hint per name that points
 * to the project's lib folder.
 */
#include "missing_library.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringMatcher>

namespace tamso {

namespace {

// The dot in each prefix matters: java.utl counts as the JDK's, while javafx.scene does not and
// gets a hint.
bool ofTheJdk(const QString &package) {
    for (const char *prefix : {"java.", "javax.", "jdk."})
        if (package.startsWith(QLatin1StringView(prefix)))
            return true;
    return false;
}

} // namespace

QStringList missingLibraryHints(QStringView output, const QString &projectRoot) {
    // With Unicode properties, \w also takes letters beyond ASCII, which Java allows in package
    // names.
    static const QRegularExpression missing(
        QStringLiteral(R"(error: package ([\w$.]+) does not exist)"),
        QRegularExpression::UseUnicodePropertiesOption);
    // The literal start is found first: the expression alone walks every "e" of a long output.
    static const QStringMatcher start(u"error: package ");
    QStringList packages;
    for (qsizetype at = start.indexIn(output); at >= 0; at = start.indexIn(output, at + 1)) {
        const QRegularExpressionMatch match =
            missing.match(output, at, QRegularExpression::NormalMatch,
                          QRegularExpression::AnchorAtOffsetMatchOption);
        // Without a match the capture is empty, so hasMatch() is tested before the name is used.
        const QString package = match.captured(1);
        if (match.hasMatch() && !ofTheJdk(package) && !packages.contains(package))
            packages.append(package);
    }
    QStringList hints;
    for (const QString &package : packages)
        hints.append(QCoreApplication::translate("Compilation",
                                                 "Tamso: no library provides the package %1. Put "
                                                 "its .jar file into %2/lib and compile again.")
                         .arg(package, projectRoot));
    return hints;
}

} // namespace tamso
