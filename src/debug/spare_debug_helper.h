// A debugger helper started ahead for the selected JDK, warmed up, and kept until a debug run
// takes it: F5 then waits for no JVM's start.
#pragma once

#include <QString>
#include <memory>

class QProcess;

namespace tamso {

/// At most one spare helper, for one runtime and jar; it ends with this object, or when a spare
/// for another JDK replaces it.
class SpareDebugHelper {
public:
    SpareDebugHelper();
    ~SpareDebugHelper();
    SpareDebugHelper(const SpareDebugHelper &) = delete;
    SpareDebugHelper &operator=(const SpareDebugHelper &) = delete;

    /// Starts a spare for the JDK at `jdkPath` (from 9 on, with its own runtime) and the helper
    /// `jar` (empty: the program's own), unless one runs for them already; any other spare ends.
    void prepare(const QString &jdkPath, const QString &jar = {});
    /// The spare's process for `runtime` and `jar`, its hello maybe still to come; null when none
    /// runs for them. The spare is gone then.
    std::unique_ptr<QProcess> take(const QString &runtime, const QString &jar);
    /// Running, and its hello has come.
    bool isReady() const;
    /// Ends the spare.
    void end();

private:
    std::unique_ptr<QProcess> process_;
    QString runtime_;
    QString jar_;
};

} // namespace tamso
