// Source-file operations: a new source with its header, the editor, the file manager, deletion.
#pragma once

#include "workspace/prompter.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <functional>

class QObject;

namespace tamso {

/// The seven header lines joined by CR LF, with no line end after the last.
QString buildSourceHeader(const QString &fileName, const QString &loginName,
                          const QString &dateTime);

/// The date in the locale's short format, then, unless it is exactly midnight, the time in 24-hour
/// form with the locale's separator and hour style.
QString headerDateTime(const QDateTime &when, const QLocale &locale);

/// The header of a new source at `path`: its name, this user and the time now.
QString newSourceHeader(const QString &path);

/// The login name of the current user.
QString getUserName();

/// Asks for a name in `activeDirectory`, creates the file (a ".java" one with the header),
/// refreshes the lists and opens it in the editor; any failure shows the "File Error" box.
void newSourceFile(const QString &activeDirectory, const QString &editorPath, Prompter &prompter,
                   const std::function<void()> &refreshFileLists);

/// Opens the selected source, or says that none is selected.
void editSelectedSource(int selectedCount, const QString &selectedFile, const QString &editorPath,
                        Prompter &prompter);
/// Launches the editor (its path as a whole) on an existing regular file, else says it does not
/// exist.
void editFile(const QString &editorPath, const QString &path, Prompter &prompter);
/// Opens an existing directory in the file manager, else says it does not exist; the "Folder not
/// available" box when the desktop cannot open it. The watch on the opening ends with `context`.
void browseDirectory(const QString &directory, Prompter &prompter, QObject *context);

/// Where a confirmed delete sends the file: a source to the trash, so that it can be taken back
/// (removed where its disc has none); a class file, made again by any compile, away for good.
enum class Disposal { ToTrash, ForGood };

/// Asks, deletes, reports a failed deletion and, after a Yes, refreshes the lists.
void deleteFileConfirmed(const QString &path, Disposal disposal, Prompter &prompter,
                         const std::function<void()> &refreshFileLists);

} // namespace tamso
