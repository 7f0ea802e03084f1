#include "value_store.h"

#include "ini_file.h"

namespace tamso {

ValueStore::ValueStore(QByteArray section, QList<QByteArray> names)
    : section_(std::move(section)), names_(std::move(names)) {
    values_.resize(names_.size());
}

void ValueStore::load(const IniFile &ini) {
    for (qsizetype i = 0; i < names_.size(); ++i) {
        bool found = false;
        const QByteArray bytes = ini.value(section_, names_[i], &found);
        if (found)
            values_[i] = bytes;
    }
}

QByteArrayList ValueStore::setIn(IniFile &ini) const {
    QByteArrayList refused;
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (!ini.setValue(section_, names_[i], values_[i]))
            refused.append(names_[i]);
    return refused;
}

QByteArray ValueStore::value(const QByteArray &name) const {
    const qsizetype i = names_.indexOf(name);
    return i < 0 ? QByteArray() : values_[i];
}

void ValueStore::setValue(const QByteArray &name, const QByteArray &value) {
    const qsizetype i = names_.indexOf(name);
    if (i >= 0)
        values_[i] = value;
}

} // namespace tamso
