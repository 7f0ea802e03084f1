#include "source_files.h"

#include "platform/conventions.h"
#include "platform/desktop_services.h"
#include "platform/login_name.h"
#include "platform/trash.h"
#include "process/failure.h"
#include "process/process_runner.h"
#include "workspace/file_error.h"
#include "workspace/missing_boxes.h"
#include "workspace/whole_file_write.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace tamso {

namespace {

const QLocale &regionalSettings() {
    static const QLocale locale = QLocale::system();
    return locale;
}

QString extensionOf(const QString &path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > path.lastIndexOf(platform::pathSeparator) ? path.mid(dot) : QString();
}

// Steps that run under the new file's one failure guard; the failure's text, or empty.
QString createSourceFile(const QString &path, const QString &editorPath,
                         const std::function<void()> &refreshFileLists) {
    QByteArray content;
    if (extensionOf(path) == QStringLiteral(".java"))
        content = newSourceHeader(path).toUtf8();
    content += "\r\n";
    if (const QString failure = writeWholeFile(path, content); !failure.isEmpty())
        return failure;
    refreshFileLists();
    try {
        launch(editorPath, {path});
    } catch (const Failure &failure) {
        return failure.message;
    }
    return {};
}

} // namespace

QString buildSourceHeader(const QString &fileName, const QString &loginName,
                          const QString &dateTime) {
    return QStringLiteral("/*\r\n * ") + fileName + QStringLiteral("\r\n * \r\n * author:  ") +
           loginName + QStringLiteral("\r\n * created: ") + dateTime +
           QStringLiteral("\r\n * \r\n */");
}

QString newSourceHeader(const QString &path) {
    return buildSourceHeader(platform::lastPathElement(path), getUserName(),
                             headerDateTime(QDateTime::currentDateTime(), regionalSettings()));
}

QString headerDateTime(const QDateTime &when, const QLocale &locale) {
    const QString date = locale.toString(when.date(), QLocale::ShortFormat);
    const QTime time = when.time();
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return date;
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const bool leadingZero =
        format.contains(QStringLiteral("HH")) || format.contains(QStringLiteral("hh"));
    QChar separator = u':';
    for (qsizetype i = format.indexOf(u'h', 0, Qt::CaseInsensitive); i >= 0 && i < format.size();
         ++i)
        if (format[i] != u'h' && format[i] != u'H') {
            separator = format[i];
            break;
        }
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
    const QString hours = leadingZero ? two(time.hour()) : QString::number(time.hour());
    return date + u' ' + hours + separator + two(time.minute()) + separator + two(time.second());
}

QString getUserName() { return platform::loginName(); }

void newSourceFile(const QString &activeDirectory, const QString &editorPath, Prompter &prompter,
                   const std::function<void()> &refreshFileLists) {
    const auto path = prompter.saveFileName(
        {QCoreApplication::translate("SourceFiles", "Create new source file"),
         QStringLiteral("java"), QStringLiteral("newFile.java"), activeDirectory});
    if (!path)
        return;
    if (const QString failure = createSourceFile(*path, editorPath, refreshFileLists);
        !failure.isEmpty())
        showFileError(prompter, failure);
}

void editSelectedSource(int selectedCount, const QString &selectedFile, const QString &editorPath,
                        Prompter &prompter) {
    if (selectedCount != 1) {
        showNoFileSelected(prompter, SelectionList::Sources);
        return;
    }
    editFile(editorPath, selectedFile, prompter);
}

void editFile(const QString &editorPath, const QString &path, Prompter &prompter) {
    if (!QFileInfo(path).isFile()) {
        showNoSuchFile(prompter, path);
        return;
    }
    launch(editorPath, {path});
}

void browseDirectory(const QString &directory, Prompter &prompter, QObject *context) {
    if (!QFileInfo(directory).isDir()) {
        showNoSuchDirectory(prompter, directory);
        return;
    }
    openDocument(directory, context, [&prompter, directory](const QString &reason) {
        prompter.message(
            BoxKind::Error, QCoreApplication::translate("SourceFiles", "Folder not available"),
            QCoreApplication::translate("SourceFiles", "Tamso could not open the folder %1: %2")
                .arg(directory, reason),
            BoxButtons::Ok);
    });
}

void deleteFileConfirmed(const QString &path, Disposal disposal, Prompter &prompter,
                         const std::function<void()> &refreshFileLists) {
    if (prompter.message(BoxKind::Confirmation,
                         QCoreApplication::translate("SourceFiles", "Confirm delete"),
                         QCoreApplication::translate("SourceFiles", "Really delete %1 ?").arg(path),
                         BoxButtons::YesNo) != BoxAnswer::Yes)
        return;
    const bool trashed = disposal == Disposal::ToTrash && platform::moveToTrash(path);
    if (!trashed && !QFile::remove(path))
        prompter.message(BoxKind::Error, QCoreApplication::translate("FileError", "File Error"),
                         QCoreApplication::translate(
                             "SourceFiles", "For some reason, I wasn't able to delete\r\n%1 .")
                             .arg(path),
                         BoxButtons::Ok);
    refreshFileLists();
}

} // namespace tamso
