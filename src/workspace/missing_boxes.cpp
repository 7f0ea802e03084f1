#include "missing_boxes.h"

#include <QCoreApplication>

namespace tamso {

void showNoSuchFile(Prompter &prompter, const QString &path) {
    prompter.message(
        BoxKind::Error, QCoreApplication::translate("MissingBoxes", "No such file"),
        QCoreApplication::translate("MissingBoxes", "The file\r\n%1\r\n does not exist.").arg(path),
        BoxButtons::Ok);
}

void showNoSuchDirectory(Prompter &prompter, const QString &directory) {
    prompter.message(
        BoxKind::Error, QCoreApplication::translate("MissingBoxes", "No such directory"),
        QCoreApplication::translate("MissingBoxes", "The directory\r\n%1\r\n does not exist.")
            .arg(directory),
        BoxButtons::Ok);
}

void showNoFileSelected(Prompter &prompter, SelectionList list) {
    prompter.message(
        BoxKind::Error, QCoreApplication::translate("MissingBoxes", "No file selected"),
        list == SelectionList::Sources
            ? QCoreApplication::translate("MissingBoxes",
                                          "You must first select a file from the Sources list.")
            : QCoreApplication::translate("MissingBoxes", "You must first select a file."),
        BoxButtons::Ok);
}

} // namespace tamso
