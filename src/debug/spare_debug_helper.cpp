// A debugger helper started ahead and warmed up.
#include "spare_debug_helper.h"

#include "debugger_jar.h"
#include "jdk/jdk_tools.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace tamso {

namespace {

constexpr int firstDebuggerFeature = 9;
constexpr int endWaitMs = 2000;

} // namespace

SpareDebugHelper::SpareDebugHelper() = default;

SpareDebugHelper::~SpareDebugHelper() { end(); }

void SpareDebugHelper::prepare(const QString &jdkPath, const QString &jar) {
    // As the compile server, only for a whole JDK: a spare is a guess at the next F5, not worth
    // a java found elsewhere on the path.
    const QString runtime = runtimeFor(jdkPath);
    const QString helperJar =
        jar.isEmpty() ? debuggerJar(QCoreApplication::applicationDirPath()) : jar;
    if (process_ && process_->state() != QProcess::NotRunning && runtime == runtime_ &&
        helperJar == jar_)
        return;
    end();
    if (runtime != runtimePath(jdkPath) || runtimeFeature(runtime) < firstDebuggerFeature ||
        !QFileInfo(helperJar).isFile())
        return;
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel); // its log
    process_->start(runtime, debuggerHelperArguments(helperJar, true));
    runtime_ = runtime;
    jar_ = helperJar;
}

std::unique_ptr<QProcess> SpareDebugHelper::take(const QString &runtime, const QString &jar) {
    if (!process_ || process_->state() != QProcess::Running || runtime != runtime_ || jar != jar_)
        return nullptr;
    return std::move(process_);
}

bool SpareDebugHelper::isReady() const {
    return process_ && process_->state() == QProcess::Running && process_->bytesAvailable() > 0;
}

// Nothing is attached to a spare but its own warm-up program, which runs on to its end when the
// helper goes.
void SpareDebugHelper::end() {
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(endWaitMs);
    }
    process_.reset();
}

} // namespace tamso
