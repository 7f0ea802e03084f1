// The settings file on disc: read once, changed in memory, then rewritten whole and atomically.
#pragma once

#include "ini_document.h"

#include <QString>

namespace tamso {

class IniFile {
public:
    /// Reads the file; a missing file reads as empty, and so does one that exists but cannot be
    /// read, which the first write moves to "<path>.bad" (dropping it when that exists) before it
    /// writes the new file.
    explicit IniFile(QString path);

    /// The raw value of a key, as IniDocument::value.
    QByteArray value(const QByteArray &section, const QByteArray &key, bool *found = nullptr) const;

    /// Sets the value in memory, as IniDocument::setValue; false for a value holding a line break.
    bool setValue(const QByteArray &section, const QByteArray &key, const QByteArray &value);

    /// Writes the whole file anew, one rename; the empty text, or the system's description of the
    /// failure (the old file then stays as it was, or as "<path>.bad" when it was unreadable).
    QString write();

private:
    QString path_;
    IniDocument document_;
    bool unreadable_ = false;
};

} // namespace tamso
