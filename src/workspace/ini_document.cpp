#include "ini_document.h"

#include <QStringList>

namespace tamso {

namespace {

bool sameName(const QString &a, const QString &b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        if (x.unicode() < 128 && y.unicode() < 128) {
            if (QChar::toLower(x.unicode()) != QChar::toLower(y.unicode()))
                return false;
        } else if (x != y) {
            return false;
        }
    }
    return true;
}

QString unquoted(const QString &value) {
    if (value.size() >= 2) {
        QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// Splits at CR LF, CR or LF; a break at the very end makes no extra line.
QStringList splitLines(const QString &text) {
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(current);
            current.clear();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

} // namespace

IniDocument IniDocument::parse(const QString &text) {
    IniDocument doc;
    bool commentSeen = false;
    for (const QString &raw : splitLines(text)) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        Line entry;
        if (line.startsWith(u';')) {
            entry.comment = true;
            entry.name = line;
        } else if (line.startsWith(u'[') && line.endsWith(u']')) {
            doc.sections_.append(Section{line.mid(1, line.size() - 2), {}});
            continue;
        } else {
            const qsizetype eq = line.indexOf(u'=');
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

void IniDocument::appendLines(QString &out, const QList<Line> &lines) {
    for (const Line &line : lines) {
        out += line.comment ? line.name : line.name + u'=' + line.value;
        out += QStringLiteral("\r\n");
    }
}

QString IniDocument::serialize() const {
    QString out;
    appendLines(out, preamble_);
    for (qsizetype i = 0; i < sections_.size(); ++i) {
        if (i > 0)
            out += QStringLiteral("\r\n");
        out += u'[' + sections_[i].name + QStringLiteral("]\r\n");
        appendLines(out, sections_[i].lines);
    }
    return out;
}

const IniDocument::Section *IniDocument::findSection(const QString &name) const {
    for (const Section &section : sections_)
        if (sameName(section.name, name))
            return &section;
    return nullptr;
}

IniDocument::Section *IniDocument::findSection(const QString &name) {
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

QString IniDocument::value(const QString &section, const QString &key, bool *found) const {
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

void IniDocument::setValue(const QString &section, const QString &key, const QString &value) {
    Section *s = findSection(section);
    if (!s) {
        if (value.isEmpty())
            return;
        sections_.append(Section{section, {}});
        s = &sections_.last();
    }
    for (qsizetype i = 0; i < s->lines.size(); ++i) {
        Line &line = s->lines[i];
        if (line.comment || !sameName(line.name, key))
            continue;
        if (value.isEmpty())
            s->lines.removeAt(i);
        else
            line.value = value;
        return;
    }
    if (!value.isEmpty())
        s->lines.append(Line{false, key, value});
}

} // namespace tamso
