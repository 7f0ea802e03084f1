// An INI-backed value store: one section of the settings file and an ordered list of its values,
// each held as the file's bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

namespace tamso {

class IniFile;

class ValueStore {
public:
    ValueStore(QByteArray section, QList<QByteArray> names);

    void bind(const QString &settingsFile) { file_ = settingsFile; }
    const QString &file() const { return file_; }

    /// Each named value takes its key's bytes in `ini`, the bound file as read (once for all the
    /// stores bound to it); a missing section or key leaves the value as it was.
    void load(const IniFile &ini);
    /// Sets each value in order in `ini`, which the caller then writes once for all its stores;
    /// the names of the values that hold a line break, which are not set.
    QByteArrayList setIn(IniFile &ini) const;

    /// The value's bytes; empty for a name the store does not hold.
    QByteArray value(const QByteArray &name) const;
    /// Sets a named value; a name the store does not hold is ignored.
    void setValue(const QByteArray &name, const QByteArray &value);

private:
    QByteArray section_;
    QList<QByteArray> names_;
    QList<QByteArray> values_;
    QString file_;
};

} // namespace tamso
