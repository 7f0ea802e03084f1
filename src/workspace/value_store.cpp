#include "value_store.h"

#include "ini_file.h"

namespace tamso {

ValueStore::ValueStore(QString section, QStringList names)
    : section_(std::move(section)), names_(std::move(names)) {
    values_.resize(names_.size());
}

void ValueStore::load() {
    const IniFile ini(file_);
    for (qsizetype i = 0; i < names_.size(); ++i) {
        bool found = false;
        const QString text = ini.value(section_, names_[i], &found);
        if (found)
            values_[i] = text;
    }
}

bool ValueStore::save() const {
    IniFile ini(file_);
    bool ok = true;
    for (qsizetype i = 0; i < names_.size(); ++i)
        ok = ini.writeValue(section_, names_[i], values_[i]) && ok;
    return ok;
}

QString ValueStore::value(const QString &name) const {
    const qsizetype i = names_.indexOf(name);
    return i < 0 ? QString() : values_[i];
}

void ValueStore::setValue(const QString &name, const QString &value) {
    const qsizetype i = names_.indexOf(name);
    if (i >= 0)
        values_[i] = value;
}

} // namespace tamso
