#include "hand_in_command.h"

#include "jdk/jdk_tools.h"
#include "workspace/missing_boxes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tamso {

namespace {

// The most names a box lists of one kind.
constexpr qsizetype shownNames = 20;

QString caption() { return QCoreApplication::translate("HandIn", "Hand in folder"); }

QString nameLines(const QStringList &names) {
    QString lines = names.mid(0, shownNames).join(QStringLiteral("\r\n"));
    if (names.size() > shownNames)
        lines +=
            QStringLiteral("\r\n") +
            QCoreApplication::translate("HandIn", "and %1 more").arg(names.size() - shownNames);
    return lines;
}

// What is left out though it lies in the folder, each kind with its reason.
QString leftOutNotes(const HandInContents &contents) {
    QString notes;
    if (!contents.linksOut.isEmpty())
        notes += QStringLiteral("\r\n\r\n") +
                 QCoreApplication::translate("HandIn", "Left out, as they point out of %1:")
                     .arg(contents.folderName) +
                 QStringLiteral("\r\n") + nameLines(contents.linksOut);
    if (!contents.otherKinds.isEmpty())
        notes += QStringLiteral("\r\n\r\n") +
                 QCoreApplication::translate("HandIn",
                                             "Left out, as they are neither files nor folders:") +
                 QStringLiteral("\r\n") + nameLines(contents.otherKinds);
    return notes;
}

QString contentsText(const HandInContents &contents) {
    QStringList names;
    for (const HandInFile &file : contents.files)
        names.append(file.entry);
    return QCoreApplication::translate("HandIn", "The hand-in of %1 holds %2 (%3):")
               .arg(contents.folderName, fileCountText(contents.files.size()),
                    sizeText(contents.bytes)) +
           QStringLiteral("\r\n\r\n") + nameLines(names) + leftOutNotes(contents);
}

// The first box, and past the limits the second: true to go on.
bool confirmed(const HandInContents &contents, const HandInLimits &limits, Prompter &prompter) {
    if (prompter.message(BoxKind::Confirmation, caption(), contentsText(contents),
                         BoxButtons::SaveCancel) != BoxAnswer::Save)
        return false;
    return !exceedsLimits(contents, limits) ||
           prompter.message(
               BoxKind::Confirmation, caption(),
               QCoreApplication::translate("HandIn",
                                           "This folder holds %1 (%2). Hand it in anyway?")
                   .arg(fileCountText(contents.files.size()), sizeText(contents.bytes)),
               BoxButtons::YesNo) == BoxAnswer::Yes;
}

void showFailure(Prompter &prompter, const QString &failure) {
    prompter.message(BoxKind::Error, caption(), failure, BoxButtons::Ok);
}

} // namespace

void handInFolder(const HandInRequest &request, Prompter &prompter) {
    if (!QFileInfo(request.folder).isDir()) {
        showNoSuchDirectory(prompter, request.folder);
        return;
    }
    const HandInTools tools{jarToolPath(request.jdkPath), runtimePath(request.jdkPath),
                            request.checkJar};
    if (!QFileInfo(tools.jarTool).isFile()) {
        showFailure(prompter, QCoreApplication::translate(
                                  "HandIn", "The JDK's jar tool was not found at %1. Choose a JDK "
                                            "in Edit > Preferences.")
                                  .arg(tools.jarTool));
        return;
    }
    const HandInContents contents =
        collectHandIn(request.folder, request.projectRoot, request.login);
    if (contents.files.isEmpty()) {
        prompter.message(BoxKind::Information, caption(),
                         QCoreApplication::translate("HandIn", "%1 holds no files to hand in.")
                                 .arg(contents.folderName) +
                             leftOutNotes(contents),
                         BoxButtons::Ok);
        return;
    }
    if (!confirmed(contents, request.limits, prompter))
        return;
    const auto target = prompter.saveFileName({caption(), QStringLiteral("zip"),
                                               handInZipName(contents.folderName, request.login),
                                               request.saveDirectory});
    if (!target)
        return;
    const HandInMade made = makeHandInZip(contents, *target, tools);
    if (!made.whole) {
        if (!made.failure.isEmpty())
            showFailure(prompter, made.failure);
        return;
    }
    const QFileInfo zip(*target);
    prompter.message(BoxKind::Information, caption(),
                     QCoreApplication::translate("HandIn", "Handed in: %1 (%2, %3) in %4")
                         .arg(zip.fileName(), fileCountText(contents.files.size()),
                              sizeText(zip.size()), zip.absolutePath()),
                     BoxButtons::Ok);
}

} // namespace tamso
