// Making a runnable jar in the background with the JDK's jar tool, shown in the output window.
#pragma once

#include "jar_contents.h"
#include "jdk/compiler_output.h"
#include "process/process_runner.h"

#include <QObject>
#include <QString>
#include <memory>

class QTemporaryDir;

namespace tamso {

/// One jar at a time: the plan's files and the libraries' entries are laid out in a private
/// temporary folder (each library listed first, and refused when a name would lead out of it,
/// then unpacked by the jar tool), the jar tool packs them with the manifest, and the jar
/// replaces `target` whole. Nothing is written elsewhere.
class JarJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JarJob)
public:
    explicit JarJob(CompilerOutput &output, QObject *parent = nullptr);
    ~JarJob() override;

    /// Shows "Making NAME.jar..." and starts; returns at once. Does nothing while a job runs.
    void start(const JarPlan &plan, const QString &target, const QString &jarTool);
    /// Ends the jar tool; the window then says so, and `target` stays as it was.
    void stop() { run_.stop(); }
    bool isRunning() const { return running_; }
    /// Blocks until the running job has been reported, taking no user input meanwhile.
    void waitForEnd();

signals:
    void started();
    /// After the result is shown.
    void finished();

private:
    enum class Step { List, Extract, Create };

    void runTool(Step step, const QStringList &arguments, const QString &workingDirectory = {});
    void nextLibrary();
    void stepEnded();
    bool takeListing();
    void finish(const QString &text, bool failed, bool raise = true);
    QString staging() const;
    QString toolEndText();

    CompilerOutput &output_;
    CaptureRun run_;
    std::unique_ptr<QTemporaryDir> temporary_;
    std::unique_ptr<JarMerge> merge_;
    JarPlan plan_;
    QString target_;
    QString jarTool_;
    QString shown_; // what the window says so far
    Step step_ = Step::List;
    qsizetype library_ = 0;
    bool running_ = false;
};

} // namespace tamso
