// The settings file on disc: read once when bound, rewritten whole and atomically after every
// value.
#pragma once

#include "ini_document.h"

namespace tamso {

class IniFile {
public:
    /// Reads the file; a missing, unreadable or non-text file reads as empty.
    explicit IniFile(QString path);

    QString value(const QString &section, const QString &key, bool *found = nullptr) const;

    /// Sets the value in memory, then writes the whole file anew through a temporary file renamed
    /// over it; false when the file could not be written (the old file then stays as it was).
    bool writeValue(const QString &section, const QString &key, const QString &value);

private:
    QString path_;
    IniDocument document_;
};

} // namespace tamso
