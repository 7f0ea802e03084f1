// Which variables changed since the last stop.
#include "variable_changes.h"

namespace tamso {

namespace {

QString methodKey(const DebugFrame &frame) { return frame.className + u'.' + frame.method; }

// NUL keeps path names apart: {"a", "b"} and {"a.b"} give different keys. Frames of one method
// share a key, as the frame's index is not in it.
QString placeKey(const DebugFrame &frame, const QStringList &parent) {
    return methodKey(frame) + QChar(0) + parent.join(QChar(0));
}

} // namespace

// Replaces only the places shown at the stop now ending; a place not shown then keeps its older
// values for later comparison.
void VariableChanges::newStop() {
    for (auto place = now_.cbegin(); place != now_.cend(); ++place)
        before_.insert(place.key(), place.value());
    now_.clear();
}

void VariableChanges::take(const DebugFrame &frame, const QStringList &parent,
                           const QList<DebugVariable> &rows) {
    // The entry is created even for empty rows, so a name that first appears there later counts as
    // changed.
    QHash<QString, Shown> &values = now_[placeKey(frame, parent)];
    for (const DebugVariable &row : rows)
        values.insert(row.name, {row.type, row.value, row.objectId});
}

bool VariableChanges::changed(const DebugFrame &frame, const QStringList &path) const {
    if (path.isEmpty())
        return false;
    // For {"this", "total"} the place is that of {"this"} and the name looked up is "total".
    const QString place = placeKey(frame, path.first(path.size() - 1));
    const auto earlier = before_.constFind(place);
    const auto shown = now_.constFind(place);
    if (earlier == before_.cend() || shown == now_.cend() || !shown->contains(path.last()))
        return false;
    const auto was = earlier->constFind(path.last());
    return was == earlier->cend() || *was != shown->value(path.last());
}

} // namespace tamso
