#include "file_list.h"

#include "platform/collation.h"
#include "platform/conventions.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace tamso {

FileList::FileList(QObject *parent) : QObject(parent), collation_(Qt::CaseInsensitive) {}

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

void FileList::setDirectory(const QString &directory, const platform::FileListing &listing) {
    if (directory == directory_)
        return;
    directory_ = directory;
    reread(listing);
}

void FileList::reread(const platform::FileListing &listing) {
    if (listing != read_ || mask_ != readMask_) {
        read_ = listing;
        readMask_ = mask_;
        rebuildEntries();
    }
    selection_ = -1;
    emit entriesChanged();
    recompute();
}

// Most names are ASCII: they are matched as they are and become texts only when they match.
void FileList::rebuildEntries() {
    std::vector<QString> names;
    std::vector<bool> exact;
    read_.forEachName([&](const char *bytes, std::size_t length) {
        const bool ascii =
            std::all_of(bytes, bytes + length, [](char c) { return uchar(c) < 0x80; });
        if (ascii) {
            const QLatin1StringView name(bytes, qsizetype(length));
            if (fileMask_.matches(name)) {
                names.push_back(QString(name));
                exact.push_back(true);
            }
            return;
        }
        platform::EntryName name = platform::entryName(bytes, length);
        if (fileMask_.matches(name.text)) {
            names.push_back(std::move(name.text));
            exact.push_back(name.exact);
        }
    });
    const std::vector<int> order = collation_.order(names);
    const bool anyInexact = std::find(exact.begin(), exact.end(), false) != exact.end();
    entries_.clear();
    entries_.reserve(qsizetype(names.size()));
    inexact_.assign(anyInexact ? names.size() : 0, false);
    for (std::size_t i = 0; i < order.size(); ++i) {
        entries_.append(std::move(names[order[i]]));
        if (anyInexact)
            inexact_[i] = !exact[order[i]];
    }
    ++generation_;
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
    std::optional<platform::FileListing> listing;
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
    std::optional<platform::FileListing> listing;
    for (FileList *list : lists) {
        if (!listing || list->directory() != read) {
            read = list->directory();
            listing = platform::listFiles(read);
        }
        list->reread(*listing);
    }
}

QString inexactNameCaption() {
    return QCoreApplication::translate("FileList", "File name not readable");
}

QString inexactNameText() {
    return QCoreApplication::translate("FileList",
                                       "The name of this file is not valid UTF-8, so Tamso cannot "
                                       "tell which file it names.\r\nRename it in the file "
                                       "manager to use it.");
}

} // namespace tamso
