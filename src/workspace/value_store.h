// An INI-backed value store: one section of the settings file and an ordered list of its values.
#pragma once

#include <QString>
#include <QStringList>

namespace tamso {

class ValueStore {
public:
    ValueStore(QString section, QStringList names);

    void bind(const QString &settingsFile) { file_ = settingsFile; }

    /// Each named value takes its key's text; a missing section or key leaves the value as it was.
    void load();
    /// Writes each value in order, the whole file anew after each; false if any write failed.
    bool save() const;

    QString value(const QString &name) const;
    void setValue(const QString &name, const QString &value);

private:
    QString section_;
    QStringList names_;
    QStringList values_;
    QString file_;
};

} // namespace tamso
