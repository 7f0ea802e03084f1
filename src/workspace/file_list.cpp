#include "file_list.h"

#include "platform/collation.h"
#include "platform/conventions.h"

#include <algorithm>
#include <optional>

namespace tamso {

FileList::FileList(QObject *parent)
    : QObject(parent), collator_(platform::userCollator(Qt::CaseInsensitive)) {}

void FileList::setDirectory(const QString &directory) {
    if (directory == directory_)
        return;
    directory_ = directory;
    reread();
}

void FileList::setMask(const QString &mask) {
    if (mask == mask_)
        return;
    mask_ = mask;
    fileMask_ = FileMask(mask_);
    reread();
}

void FileList::reread() { reread(platform::listFiles(directory_)); }

void FileList::setDirectory(const QString &directory,
                            const std::vector<platform::EntryName> &listing) {
    if (directory == directory_)
        return;
    directory_ = directory;
    reread(listing);
}

void FileList::reread(const std::vector<platform::EntryName> &listing) {
    std::vector<QString> names;
    std::vector<bool> exact;
    for (const platform::EntryName &name : listing) {
        if (fileMask_.matches(name.text)) {
            names.push_back(name.text);
            exact.push_back(name.exact);
        }
    }
    const std::vector<int> order = platform::collationOrder(names, collator_);
    const bool anyInexact = std::find(exact.begin(), exact.end(), false) != exact.end();
    entries_.clear();
    entries_.reserve(qsizetype(names.size()));
    inexact_.assign(anyInexact ? names.size() : 0, false);
    for (std::size_t i = 0; i < order.size(); ++i) {
        entries_.append(std::move(names[order[i]]));
        if (anyInexact)
            inexact_[i] = !exact[order[i]];
    }
    selection_ = -1;
    emit entriesChanged();
    recompute();
}

QString FileList::selectedFileName() const {
    return selection_ < 0 ? QString() : platform::joinPath(directory_, entries_[selection_]);
}

void FileList::userSelect(int index) {
    if (index < 0 || index >= entries_.size())
        return;
    selection_ = index;
    recompute();
    emit click();
}

void FileList::userClick() {
    recompute();
    emit click();
}

void FileList::userKeyRelease() { recompute(); }

void FileList::recompute() {
    const QString name = selectedFileName();
    if (name == lastReported_)
        return;
    lastReported_ = name;
    emit change();
}

void setDirectoryOfLists(const QString &directory, std::initializer_list<FileList *> lists) {
    std::optional<std::vector<platform::EntryName>> listing;
    for (FileList *list : lists) {
        if (list->directory() == directory)
            continue;
        if (!listing)
            listing = platform::listFiles(directory);
        list->setDirectory(directory, *listing);
    }
}

void rereadLists(std::initializer_list<FileList *> lists) {
    QString read;
    std::optional<std::vector<platform::EntryName>> listing;
    for (FileList *list : lists) {
        if (!listing || list->directory() != read) {
            read = list->directory();
            listing = platform::listFiles(read);
        }
        list->reread(*listing);
    }
}

QString inexactNameCaption() { return QStringLiteral("File name not readable"); }

QString inexactNameText() {
    return QStringLiteral("The name of this file is not valid UTF-8, so Tamso cannot tell which "
                          "file it names.\r\nRename it in the file manager to use it.");
}

} // namespace tamso
