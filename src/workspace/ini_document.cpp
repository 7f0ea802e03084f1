#include "ini_document.h"

namespace tamso {

namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Equal but for the letter case of ASCII letters; every other byte must match.
bool sameName(const QByteArray &a, const QByteArray &b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

QByteArray unquoted(const QByteArray &value) {
    if (value.size() >= 2) {
        const char first = value.front();
        if ((first == '"' || first == '\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// A key's value as it is written: in double quotes when reading would change it otherwise (blanks
// at its ends, a pair of quotes around it that reading would take away, or a "]" at its end after
// a name starting with "[", which would make a section of the line), so that it reads back the
// same on every start.
QByteArray writtenValue(const QByteArray &name, const QByteArray &value) {
    const bool plain =
        unquoted(value.trimmed()) == value && !(name.startsWith('[') && value.endsWith(']'));
    return plain ? value : '"' + value + '"';
}

// Text that Tamso would write back the same from what it read: UTF-8 without a NUL.
bool isCleanText(const QByteArray &line) { return line.isValidUtf8() && !line.contains('\0'); }

const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// Splits at CR LF, CR or LF; a break at the very end makes no extra line.
QList<QByteArray> splitLines(const QByteArray &bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

} // namespace

IniDocument IniDocument::parse(const QByteArray &bytes) {
    IniDocument doc;
    // Some editors put one in front of the first section, which must still be found.
    doc.byteOrderMark_ = bytes.startsWith(byteOrderMark);
    const QByteArray text = doc.byteOrderMark_ ? bytes.mid(byteOrderMark.size()) : bytes;
    bool commentSeen = false;
    for (const QByteArray &raw : splitLines(text)) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const QByteArray verbatim = isCleanText(raw) ? QByteArray() : raw;
        Line entry;
        entry.verbatim = verbatim;
        if (line.startsWith(';')) {
            entry.comment = true;
            entry.name = line;
        } else if (line.startsWith('[') && line.endsWith(']')) {
            doc.sections_.append(Section{line.mid(1, line.size() - 2), verbatim, {}});
            continue;
        } else {
            const qsizetype eq = line.indexOf('=');
            if (eq < 0) {
                entry.value = line;
            } else {
                entry.name = line.left(eq).trimmed();
                entry.value = unquoted(line.mid(eq + 1).trimmed());
            }
        }
        if (!doc.sections_.isEmpty()) {
            doc.sections_.last().lines.append(entry);
        } else if (entry.comment || commentSeen) {
            commentSeen = true;
            doc.preamble_.append(entry);
        }
    }
    return doc;
}

void IniDocument::appendLines(QByteArray &out, const QList<Line> &lines) {
    for (const Line &line : lines) {
        if (!line.verbatim.isEmpty())
            out += line.verbatim;
        else
            out += line.comment ? line.name : line.name + '=' + writtenValue(line.name, line.value);
        out += "\r\n";
    }
}

QByteArray IniDocument::serialize() const {
    QByteArray out = byteOrderMark_ ? byteOrderMark : QByteArray();
    appendLines(out, preamble_);
    for (qsizetype i = 0; i < sections_.size(); ++i) {
        const Section &section = sections_[i];
        if (i > 0)
            out += "\r\n";
        out += section.verbatim.isEmpty() ? '[' + section.name + ']' : section.verbatim;
        out += "\r\n";
        appendLines(out, section.lines);
    }
    return out;
}

const IniDocument::Section *IniDocument::findSection(const QByteArray &name) const {
    for (const Section &section : sections_)
        if (sameName(section.name, name))
            return &section;
    return nullptr;
}

IniDocument::Section *IniDocument::findSection(const QByteArray &name) {
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

QByteArray IniDocument::value(const QByteArray &section, const QByteArray &key, bool *found) const {
    if (found)
        *found = false;
    if (const Section *s = findSection(section)) {
        for (const Line &line : s->lines) {
            if (!line.comment && sameName(line.name, key)) {
                if (found)
                    *found = true;
                return line.value;
            }
        }
    }
    return {};
}

// A line break would end the value early and make the rest a line of its own choosing.
bool IniDocument::setValue(const QByteArray &section, const QByteArray &key,
                           const QByteArray &value) {
    if (value.contains('\r') || value.contains('\n'))
        return false;
    Section *s = findSection(section);
    if (!s) {
        if (value.isEmpty())
            return true;
        sections_.append(Section{section, {}, {}});
        s = &sections_.last();
    }
    for (qsizetype i = 0; i < s->lines.size(); ++i) {
        Line &line = s->lines[i];
        if (line.comment || !sameName(line.name, key))
            continue;
        if (value.isEmpty()) {
            s->lines.removeAt(i);
        } else if (line.value != value) {
            line.value = value;
            line.verbatim.clear();
        }
        return true;
    }
    if (!value.isEmpty())
        s->lines.append(Line{false, key, value, {}});
    return true;
}

} // namespace tamso
