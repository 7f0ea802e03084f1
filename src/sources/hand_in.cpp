#include "hand_in.h"

#include "platform/collation.h"
#include "workspace/file_mask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <vector>

namespace tamso {

namespace {

// The user's locale, as the lists collate: a C locale groups digits as en_US does.
QLocale numberLocale() {
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

bool insideFolder(const QString &canonicalPath, const QString &canonicalFolder) {
    return canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + u'/');
}

// The entries of one folder, in name order, dot names included: they are left out by rule.
QFileInfoList sortedEntries(const QString &directory, const platform::Collation &collation) {
    const QFileInfoList entries = QDir(directory).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    std::vector<QString> names;
    for (const QFileInfo &entry : entries)
        names.push_back(entry.fileName());
    QFileInfoList sorted;
    for (int index : collation.order(names))
        sorted.append(entries[index]);
    return sorted;
}

// Walks the folder without recursion; `visited` holds the canonical folders already entered.
class HandInWalk {
public:
    HandInWalk(const QString &folder, const QString &root, const QString &login)
        : canonicalFolder_(QFileInfo(folder).canonicalFilePath()),
          absoluteFolder_(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())),
          atRoot_(canonicalFolder_ == QFileInfo(root).canonicalFilePath()),
          handInTail_(u'-' + login + QStringLiteral(".zip")), classes_(classesMask()),
          collation_(Qt::CaseInsensitive) {}

    void run(const QString &folder, HandInContents &contents) {
        struct Pending {
            QString path;
            QString entry;
        };
        QList<Pending> pending{{folder, contents.folderName}};
        visited_.insert(canonicalFolder_);
        while (!pending.isEmpty()) {
            const Pending next = pending.takeLast();
            QList<Pending> folders;
            for (const QFileInfo &info : sortedEntries(next.path, collation_)) {
                const QString entry = next.entry + u'/' + info.fileName();
                switch (kindOf(info, next.path == folder)) {
                case Kind::Skipped:
                    break;
                case Kind::File:
                    contents.files.append({entry, info.size(), info.isExecutable()});
                    contents.bytes += info.size();
                    break;
                case Kind::Folder:
                    if (!visited_.contains(info.canonicalFilePath())) {
                        visited_.insert(info.canonicalFilePath());
                        folders.append({info.filePath(), entry});
                    }
                    break;
                case Kind::LinkOut:
                    contents.linksOut.append(entry);
                    break;
                case Kind::Other:
                    contents.otherKinds.append(entry);
                    break;
                }
            }
            for (auto it = folders.crbegin(); it != folders.crend(); ++it)
                pending.append(*it);
        }
    }

private:
    enum class Kind { Skipped, File, Folder, LinkOut, Other };

    Kind kindOf(const QFileInfo &info, bool topLevel) const {
        const QString name = info.fileName();
        if (name.startsWith(u'.') || name.endsWith(u'~'))
            return Kind::Skipped;
        if (info.isSymLink()) {
            const QString target = info.canonicalFilePath();
            if (target.isEmpty()) { // a link to nothing: out of the folder, or nothing at all
                const QString aim = QDir::cleanPath(info.symLinkTarget());
                return insideFolder(aim, absoluteFolder_) || insideFolder(aim, canonicalFolder_)
                           ? Kind::Other
                           : Kind::LinkOut;
            }
            if (!insideFolder(target, canonicalFolder_))
                return Kind::LinkOut;
        }
        if (info.isDir())
            return atRoot_ && topLevel && name == u"lib" ? Kind::Skipped : Kind::Folder;
        if (!info.isFile())
            return Kind::Other;
        return classes_.matches(name) || name.endsWith(handInTail_) ? Kind::Skipped : Kind::File;
    }

    QString canonicalFolder_;
    QString absoluteFolder_;
    bool atRoot_;
    QString handInTail_;
    FileMask classes_;
    platform::Collation collation_;
    QSet<QString> visited_;
};

} // namespace

HandInContents collectHandIn(const QString &folder, const QString &root, const QString &login) {
    const QFileInfo cleaned(QDir::cleanPath(folder));
    HandInContents contents;
    contents.parent = cleaned.path();
    contents.folderName = cleaned.fileName();
    HandInWalk(folder, root, login).run(folder, contents);
    return contents;
}

QString handInZipName(const QString &folderName, const QString &login) {
    return folderName + u'-' + login + QStringLiteral(".zip");
}

bool exceedsLimits(const HandInContents &contents, const HandInLimits &limits) {
    return contents.files.size() > limits.files || contents.bytes > limits.bytes;
}

QByteArray handInArguments(const HandInContents &contents) {
    const QString parent = argumentFileQuoted(contents.parent);
    QString text;
    for (const HandInFile &file : contents.files)
        text += QStringLiteral("-C ") + parent + u' ' + argumentFileQuoted(file.entry) + u'\n';
    return text.toUtf8();
}

QString argumentFileQuoted(const QString &text) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
        case '"':
            quoted += u'\\';
            quoted += c;
            break;
        case '\n':
            quoted += QStringLiteral("\\n");
            break;
        case '\r':
            quoted += QStringLiteral("\\r");
            break;
        case '\t':
            quoted += QStringLiteral("\\t");
            break;
        case '\f':
            quoted += QStringLiteral("\\f");
            break;
        default:
            quoted += c;
        }
    }
    return quoted + u'"';
}

// English chooses "1 file" from tamso_en.ts; the count itself is grouped as the locale does.
QString fileCountText(qsizetype count) {
    return QCoreApplication::translate("HandIn", "%n file(s)", nullptr, int(count))
        .replace(QString::number(count), numberLocale().toString(qint64(count)));
}

QString sizeText(qint64 bytes) {
    constexpr qint64 kilobyte = 1024, megabyte = kilobyte * kilobyte;
    if (bytes < megabyte)
        return numberLocale().toString((bytes + kilobyte - 1) / kilobyte) + QStringLiteral(" KB");
    return numberLocale().toString((bytes + megabyte / 2) / megabyte) + QStringLiteral(" MB");
}

} // namespace tamso
