// The settings file's text model: sections, keys and comments, read and written by Tamso's INI
// rules on the file's own bytes.
#pragma once

#include <QByteArray>
#include <QList>

namespace tamso {

class IniDocument {
public:
    /// Parses the file's bytes; never fails. A line that is not UTF-8 or holds a NUL is read by the
    /// same rules and written back byte for byte while it is not changed. A leading UTF-8 byte
    /// order mark is no part of the first line.
    static IniDocument parse(const QByteArray &bytes);

    /// The whole file anew: CR LF after every line, one empty line between sections; the byte
    /// order mark in front when the parsed file had one.
    QByteArray serialize() const;

    /// The value of the first matching key in the first matching section (names without regard to
    /// ASCII case); the empty text when there is none, and `found` tells the two apart.
    QByteArray value(const QByteArray &section, const QByteArray &key, bool *found = nullptr) const;

    /// An empty value removes the key and creates nothing; any other value replaces the key's value
    /// in place (a line holding that value already stays as it is) or appends the key, and the
    /// section when it is missing. A value holding CR or LF changes nothing and gives false.
    bool setValue(const QByteArray &section, const QByteArray &key, const QByteArray &value);

private:
    struct Line {
        bool comment = false;
        QByteArray name; // key name, or the whole comment text
        QByteArray value;
        QByteArray verbatim; // the line as read, when it is not clean text; written back as is
    };
    struct Section {
        QByteArray name;
        QByteArray verbatim;
        QList<Line> lines;
    };

    Section *findSection(const QByteArray &name);
    const Section *findSection(const QByteArray &name) const;
    static void appendLines(QByteArray &out, const QList<Line> &lines);

    QList<Line> preamble_; // comments before the first section, and keys that follow one
    QList<Section> sections_;
    bool byteOrderMark_ = false;
};

} // namespace tamso
