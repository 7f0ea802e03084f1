#include "file_list.h"

#include "platform/collation.h"
#include "platform/conventions.h"
#include "platform/directory_listing.h"

#include <algorithm>

namespace tamso {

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

void FileList::reread() {
    entries_.clear();
    selection_ = -1;
    for (const QString &name : platform::listFiles(directory_))
        if (fileMask_.matches(name))
            entries_.append(name);
    const QCollator collator = platform::userCollator(Qt::CaseInsensitive);
    std::stable_sort(entries_.begin(), entries_.end(), collator);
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

} // namespace tamso
