// The settings file's text model: sections, keys and comments, read and written by Tamso's INI
// rules.
#pragma once

#include <QList>
#include <QString>

namespace tamso {

class IniDocument {
public:
    /// Parses INI text; never fails (lines that fit no rule are skipped).
    static IniDocument parse(const QString &text);

    /// The whole file anew: CR LF after every line, one empty line between sections.
    QString serialize() const;

    /// The value of the first matching key in the first matching section (names without regard to
    /// ASCII case); the empty text when there is none, and `found` tells the two apart.
    QString value(const QString &section, const QString &key, bool *found = nullptr) const;

    /// An empty value removes the key and creates nothing; any other value replaces the key's value
    /// in place or appends the key, and the section when it is missing.
    void setValue(const QString &section, const QString &key, const QString &value);

private:
    struct Line {
        bool comment = false;
        QString name; // key name, or the whole comment text
        QString value;
    };
    struct Section {
        QString name;
        QList<Line> lines;
    };

    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    static void appendLines(QString &out, const QList<Line> &lines);

    QList<Line> preamble_; // comments before the first section, and keys that follow one
    QList<Section> sections_;
};

} // namespace tamso
