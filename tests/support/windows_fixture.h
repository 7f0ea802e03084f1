// The four windows as start-up creates them, with a scripted prompter and chosen tool places.
#pragma once

#include "support/scripted_prompter.h"
#include "toolchain/tool_locations.h"

class MainWindow;

namespace tamso::test {

class WindowsFixture {
public:
    explicit WindowsFixture(ToolPlaces places);
    ~WindowsFixture();

    /// Shows the main window (which loads the settings) and waits until it is exposed.
    void showMain();

    ScriptedPrompter prompter;
    MainWindow *main() const;
};

/// A tool place set with one fake JDK (a file at bin/javac) and no editors, below `root`.
ToolPlaces fakeToolPlaces(const QString &root);

} // namespace tamso::test
