#include "file_mask.h"

#include <algorithm>

namespace tamso {

namespace {

char16_t fold(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

char16_t at(QStringView text, qsizetype i) { return text[i].unicode(); }
char16_t at(QLatin1StringView text, qsizetype i) { return char16_t(uchar(text[i].toLatin1())); }

// Iterative wildcard match: backtracks only to the last "*", so it stays linear-ish.
template <typename Name> bool matchPattern(QStringView pattern, Name name) {
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || fold(pattern[p].unicode()) == fold(at(name, n)))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// "*" and a tail without wildcards, the form of every list's mask: a look at the name's end.
template <typename Name> bool matchTail(QStringView tail, Name name) {
    const qsizetype offset = name.size() - tail.size();
    if (offset < 0)
        return false;
    for (qsizetype i = 0; i < tail.size(); ++i)
        if (fold(tail[i].unicode()) != fold(at(name, offset + i)))
            return false;
    return true;
}

bool isTailPattern(const QString &pattern) {
    return pattern.startsWith(u'*') && !pattern.mid(1).contains(u'*') &&
           !pattern.mid(1).contains(u'?');
}

} // namespace

FileMask::FileMask(const QString &mask) {
    for (const QString &piece : mask.split(u';')) {
        const QString pattern = piece.trimmed();
        if (pattern.isEmpty())
            continue;
        patterns_.append(pattern);
        Form form;
        form.tail = isTailPattern(pattern);
        if (form.tail) {
            const QStringView tail = QStringView(pattern).mid(1);
            form.asciiTail =
                std::all_of(tail.begin(), tail.end(), [](QChar c) { return c.unicode() < 0x80; });
            for (QChar c : tail)
                form.foldedTail.push_back(char(fold(c.unicode())));
        }
        forms_.push_back(std::move(form));
    }
}

template <typename Name> bool FileMask::matchesName(Name name) const {
    for (qsizetype i = 0; i < patterns_.size(); ++i) {
        const QStringView pattern = patterns_[i];
        if (forms_[std::size_t(i)].tail ? matchTail(pattern.mid(1), name)
                                        : matchPattern(pattern, name))
            return true;
    }
    return false;
}

bool FileMask::matches(const QString &name) const { return matchesName(QStringView(name)); }

bool FileMask::matches(QLatin1StringView asciiName) const {
    const char *bytes = asciiName.data();
    const std::size_t size = std::size_t(asciiName.size());
    for (qsizetype i = 0; i < patterns_.size(); ++i) {
        const Form &form = forms_[std::size_t(i)];
        if (!form.tail) {
            if (matchPattern(QStringView(patterns_[i]), asciiName))
                return true;
            continue;
        }
        const std::string &tail = form.foldedTail;
        if (!form.asciiTail || tail.size() > size)
            continue;
        const char *end = bytes + (size - tail.size());
        if (std::equal(tail.begin(), tail.end(), end,
                       [](char t, char c) { return t == char(fold(char16_t(uchar(c)))); }))
            return true;
    }
    return false;
}

QString sourcesMask() {
    return QStringLiteral("*.java; *.JAVA; *.txt; *.TXT; *.html; *.HTML; *.htm; *.HTM; ");
}

QString classesMask() { return QStringLiteral("*.class"); }

} // namespace tamso
