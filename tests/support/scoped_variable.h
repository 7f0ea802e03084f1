// An environment variable set (or unset) for one scope, then as it was.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace tamso::test {

class ScopedVariable {
public:
    /// Sets `name` to `value`; a null `value` unsets it.
    ScopedVariable(const char *name, const QByteArray &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

} // namespace tamso::test
