// Where a package's folders begin: a source's or a class's directory without its package path.
#pragma once

#include "refusal.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tamso {

/// `directory` without the folders of the package `packageName` ("a.b": "/a/b"), "/" when
/// nothing is left; `directory` itself for the default package; empty when it does not end in
/// them.
QString packageRootOf(const QString &directory, const QString &packageName);

/// The "Package does not match folder" box for the class `className` (dotted) of the package
/// `packageName`, found in `directory`.
Refusal packageMismatch(const QString &className, const QString &packageName,
                        const QString &directory);

/// The names of the `.java` files directly in `directory`, in the order the compiler's wildcard
/// gets them; none for the empty text.
QStringList javaSourceNames(const QString &directory);

/// The package root of the sources `names` in `directory`, or why there is none.
struct SourcesRoot {
    QString root;                   // the first source's; empty when refused or none
    std::optional<Refusal> refusal; // the first source whose package does not match its folder
};

/// Reads the package line of every source: the first by name gives the root.
SourcesRoot sourcesPackageRoot(const QString &directory, const QStringList &names);

} // namespace tamso
