#include "file_list.h"

#include "platform/collation.h"
#include "platform/conventions.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <string_view>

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

// A name that is not valid UTF-8 may show as the text of another file: both have to agree.
void FileList::follow(const platform::FileListing &listing) {
    const QString selected = selection_ >= 0 ? entries_[selection_] : QString();
    const bool selectedExact = selection_ >= 0 && entryExact(selection_);
    if (listing != read_ || mask_ != readMask_) {
        read_ = listing;
        readMask_ = mask_;
        rebuildEntries();
    }
    selection_ = -1;
    for (qsizetype i = selected.isNull() ? entries_.size() : entries_.indexOf(selected);
         i >= 0 && i < entries_.size(); i = entries_.indexOf(selected, i + 1))
        if (entryExact(int(i)) == selectedExact) {
            selection_ = int(i);
            break;
        }
    emit entriesFollowed();
    recompute();
}

namespace {

// The names that pass the mask, in listing order. Most are ASCII: they stay the listing's bytes
// until they become texts. Once another name is found, `others` holds one name per match (a null
// text where the name is ASCII).
struct Matches {
    std::vector<std::string_view> ascii;
    std::vector<platform::EntryName> others;

    void addAscii(const char *bytes, std::size_t length) {
        ascii.emplace_back(bytes, length);
        if (!others.empty())
            others.emplace_back();
    }
    void addOther(platform::EntryName name) {
        others.resize(ascii.size());
        ascii.emplace_back();
        others.push_back(std::move(name));
    }
    bool exact(std::size_t i) const { return others.empty() || others[i].exact; }
    QString take(std::size_t i) {
        if (!others.empty() && !others[i].text.isNull())
            return std::move(others[i].text);
        return QString::fromLatin1(ascii[i].data(), qsizetype(ascii[i].size()));
    }
};

} // namespace

// ASCII names are matched and sorted as bytes and become texts only in their final order; a list
// with other names sorts texts, as the collation does.
void FileList::rebuildEntries() {
    Matches matches;
    read_.forEachName([&](const char *bytes, std::size_t length) {
        if (std::all_of(bytes, bytes + length, [](char c) { return uchar(c) < 0x80; })) {
            if (fileMask_.matches(QLatin1StringView(bytes, qsizetype(length))))
                matches.addAscii(bytes, length);
            return;
        }
        platform::EntryName name = platform::entryName(bytes, length);
        if (fileMask_.matches(name.text))
            matches.addOther(std::move(name));
    });
    std::optional<std::vector<int>> order;
    if (matches.others.empty())
        order = collation_.orderAscii(matches.ascii);
    std::vector<QString> texts;
    if (!order) {
        for (std::size_t i = 0; i < matches.ascii.size(); ++i)
            texts.push_back(matches.take(i));
        order = collation_.order(texts);
    }
    const bool anyInexact = std::any_of(matches.others.begin(), matches.others.end(),
                                        [](const auto &name) { return !name.exact; });
    entries_.clear();
    entries_.reserve(qsizetype(order->size()));
    inexact_.assign(anyInexact ? order->size() : 0, false);
    for (std::size_t i = 0; i < order->size(); ++i) {
        const std::size_t from = std::size_t((*order)[i]);
        entries_.append(texts.empty() ? matches.take(from) : std::move(texts[from]));
        if (anyInexact)
            inexact_[i] = !matches.exact(from);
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

namespace {

// Each list given its directory's listing: lists of one directory share a single read.
template <typename Take> void withListings(std::initializer_list<FileList *> lists, Take take) {
    QString read;
    std::optional<platform::FileListing> listing;
    for (FileList *list : lists) {
        if (!listing || list->directory() != read) {
            read = list->directory();
            listing = platform::listFiles(read);
        }
        take(*list, *listing);
    }
}

} // namespace

void rereadLists(std::initializer_list<FileList *> lists) {
    withListings(
        lists, [](FileList &list, const platform::FileListing &listing) { list.reread(listing); });
}

void followLists(std::initializer_list<FileList *> lists) {
    withListings(
        lists, [](FileList &list, const platform::FileListing &listing) { list.follow(listing); });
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
