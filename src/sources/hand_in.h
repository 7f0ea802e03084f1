// What the hand-in zip of a folder holds, its name, its sizes in words, and the jar tool's argument
// file that makes it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tamso {

/// One file of a hand-in: its name in the zip ("week1/Main.java"), its size in bytes and whether
/// its owner may run it.
struct HandInFile {
    QString entry;
    qint64 size = 0;
    bool executable = false;
};

/// What goes into the hand-in of a folder, and what is left out with a note.
struct HandInContents {
    QString parent;     ///< the folder's parent directory: the names are relative to it
    QString folderName; ///< the folder's own name, the zip's top folder
    QList<HandInFile> files;
    qint64 bytes = 0;       ///< the files' sizes together
    QStringList linksOut;   ///< the names of links that point out of the folder
    QStringList otherKinds; ///< the names of what is neither a file nor a folder
};

/// The sizes beyond which a hand-in asks again before it goes on; tests make them small.
struct HandInLimits {
    qint64 bytes = qint64(50) << 20;
    qsizetype files = 2000;
};

/// Every file below `folder`, in name order, each folder's files before its folders; left out are
/// class files, names ending in "~" or beginning with ".", earlier hand-ins of `login`, and the
/// folder "lib" of the project `root` when `folder` is that root. A link is followed when it
/// points into `folder` (each folder entered once), else it is noted in linksOut.
HandInContents collectHandIn(const QString &folder, const QString &root, const QString &login);

/// "FOLDER-LOGIN.zip".
QString handInZipName(const QString &folderName, const QString &login);

/// True when the contents pass one of the limits.
bool exceedsLimits(const HandInContents &contents, const HandInLimits &limits);

/// The jar tool's argument file, UTF-8: a line "-C PARENT NAME" for each file, each value quoted.
QByteArray handInArguments(const HandInContents &contents);

/// `text` in double quotes as the JDK tools' argument files read it: a backslash, a double quote
/// and the line and page breaks and tabs escaped with a backslash.
QString argumentFileQuoted(const QString &text);

/// A count of files in words with the locale's digit grouping ("3,201 files").
QString fileCountText(qsizetype count);

/// A size in kilobytes (rounded up) below one megabyte, else in megabytes ("18 KB", "214 MB").
QString sizeText(qint64 bytes);

} // namespace tamso
