#include "file_mask.h"

namespace tamso {

namespace {

bool sameChar(QChar a, QChar b) {
    auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    return fold(a.unicode()) == fold(b.unicode());
}

// Iterative wildcard match: backtracks only to the last "*", so it stays linear-ish.
bool matchPattern(QStringView pattern, QStringView name) {
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || sameChar(pattern[p], name[n]))) {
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

} // namespace

FileMask::FileMask(const QString &mask) {
    for (const QString &piece : mask.split(u';')) {
        const QString pattern = piece.trimmed();
        if (!pattern.isEmpty())
            patterns_.append(pattern);
    }
}

bool FileMask::matches(const QString &name) const {
    for (const QString &pattern : patterns_)
        if (matchPattern(pattern, name))
            return true;
    return false;
}

QString sourcesMask() {
    return QStringLiteral("*.java; *.JAVA; *.txt; *.TXT; *.html; *.HTML; *.htm; *.HTM; ");
}

QString classesMask() { return QStringLiteral("*.class"); }

} // namespace tamso
