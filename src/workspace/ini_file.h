// The settings file on disc: read once when bound, rewritten whole and atomically after every
// value.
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

    /// Sets the value in memory, then writes the whole file anew; false when the file could not
    /// be written (the old file then stays as it was, or as "<path>.bad" when it was unreadable)
    /// or the value holds a line break (the file is then not touched).
    bool writeValue(const QByteArray &section, const QByteArray &key, const QByteArray &value);

private:
    QString path_;
    IniDocument document_;
    bool unreadable_ = false;
};

} // namespace tamso
