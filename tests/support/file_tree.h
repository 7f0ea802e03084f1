// Folders, files and links for a test, written as a list of entries.
#pragma once

#include <QString>
#include <QStringList>

namespace tamso::test {

/// Lays out `entries` below `root`, folders on the way made:
///   "dir/"            a directory
///   "name -> target"  a symbolic link holding `target` as it is written
///   "name*"           an executable script that exits 0
///   "name = text"     a file holding `text`
///   "name"            an empty file
/// An entry that cannot be made fails the test.
void layOut(const QString &root, const QStringList &entries);

} // namespace tamso::test
