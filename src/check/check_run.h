// A documentation or style check run in the background, shown in the output window.
#pragma once

#include "jdk/compiler_output.h"
#include "process/process_runner.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace tamso {

enum class CheckKind { Documentation, Style };

/// What one run hands its tool.
struct CheckJob {
    CheckKind kind = CheckKind::Style;
    QString name; // in "Checking the style of NAME..."
    QString program;
    QStringList arguments;
    QStringList variables; // "NAME=VALUE", set for the tool
    QString workDir;       // where the tool runs
    QString linkRoot;      // the links lead to sources below it
    QString outputFolder;  // documentation: emptied before the run
    QString page;          // documentation: the page offered at the end
};

/// One check at a time: the output window shows its progress, can stop it, and shows the tool's
/// text with its findings as links under a title of their count.
class CheckRun final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckRun)
public:
    /// `showTitle` titles the output window after each text it is given.
    CheckRun(CompilerOutput &output, std::function<void(const QString &title)> showTitle,
             QObject *parent = nullptr);

    /// Starts the tool on the job and returns at once; does nothing while a run goes on. A
    /// documentation folder that cannot be made empty is shown as the run's end.
    void start(const CheckJob &job);
    /// Shows `text` as the end of a `kind` run that failed before its tool started.
    void showFailure(CheckKind kind, const QString &text);
    /// Ends the running tool; the window then says so.
    void stop() { run_.stop(); }
    bool isRunning() const { return run_.isRunning(); }
    /// Blocks until the running check has been reported, taking no user input meanwhile.
    void waitForEnd() { run_.waitForFinished(); }

signals:
    void started();
    /// After the result is shown.
    void finished();
    /// The documentation is made: `page` is to be opened.
    void pageMade(const QString &page);

private:
    void report();
    QString header() const;
    QString endText(const QString &printed) const;

    CompilerOutput &output_;
    std::function<void(const QString &title)> showTitle_;
    CaptureRun run_;
    CheckJob job_;
};

} // namespace tamso
