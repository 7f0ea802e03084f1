#include "source_package.h"

#include <QFile>

namespace tamso {

namespace {

bool identifierPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// The words of a source's head: what lies between them (blanks, comments, a byte order mark)
// is passed over.
class HeadReader {
public:
    explicit HeadReader(QStringView text) : text_(text) {}

    /// The next identifier; empty when none starts here.
    QStringView word() {
        skipGaps();
        const qsizetype start = at_;
        if (at_ < text_.size() && !text_[at_].isDigit())
            while (at_ < text_.size() && identifierPart(text_[at_]))
                ++at_;
        return text_.sliced(start, at_ - start);
    }

    /// Passes `c` when it comes next; false when something else does.
    bool take(QChar c) {
        skipGaps();
        if (at_ >= text_.size() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }

private:
    // An unterminated comment runs to the end: nothing follows it.
    void skipGaps() {
        while (at_ < text_.size()) {
            const QStringView rest = text_.sliced(at_);
            if (text_[at_].isSpace() || text_[at_] == QChar::ByteOrderMark) {
                ++at_;
            } else if (rest.startsWith(u"//")) {
                const qsizetype end = text_.indexOf(u'\n', at_);
                at_ = end < 0 ? text_.size() : end + 1;
            } else if (rest.startsWith(u"/*")) {
                const qsizetype end = text_.indexOf(u"*/", at_ + 2);
                at_ = end < 0 ? text_.size() : end + 2;
            } else {
                return;
            }
        }
    }

    QStringView text_;
    qsizetype at_ = 0;
};

} // namespace

QString declaredPackage(QStringView text) {
    HeadReader head(text);
    if (head.word() != u"package")
        return {};
    QString name;
    for (;;) {
        const QStringView part = head.word();
        if (part.isEmpty())
            return {};
        name += part;
        if (head.take(u';'))
            return name;
        if (!head.take(u'.'))
            return {};
        name += u'.';
    }
}

QString declaredPackageOfFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return declaredPackage(QString::fromUtf8(file.readAll()));
}

} // namespace tamso
