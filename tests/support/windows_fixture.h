// The main window as start-up creates it, with a scripted prompter and chosen tool places; the
// windows it owns are made at their first use.
#pragma once

#include "jdk/tool_locations.h"
#include "support/scripted_prompter.h"

#include <QPoint>
#include <memory>

class AboutDialog;
class CompilerOutputWindow;
class MainWindow;
class PreferencesDialog;
class QTreeWidget;
class QTreeWidgetItem;

namespace tamso::test {

class WindowsFixture {
public:
    explicit WindowsFixture(ToolPlaces places);
    ~WindowsFixture();

    /// Shows the main window (which loads the settings) and waits until it is exposed.
    void showMain();

    ScriptedPrompter prompter;
    MainWindow *main() const { return main_.get(); }
    AboutDialog *about() const;
    PreferencesDialog *preferences() const;
    CompilerOutputWindow *output() const;

private:
    std::unique_ptr<MainWindow> main_;
};

/// A point on the start of `node`'s text: its middle may lie beyond the view's edge.
QPoint nodePoint(const QTreeWidget *tree, QTreeWidgetItem *node);

/// A tool place set with one fake JDK (a file at bin/javac) and no editors, below `root`.
ToolPlaces fakeToolPlaces(const QString &root);

} // namespace tamso::test
