// The dialog door with real Qt dialogs.
#pragma once

#include "workspace/prompter.h"

#include <QPointer>

class MainWindow;

namespace tamso {

class QtPrompter final : public Prompter {
public:
    /// The window whose preferences dialog runPreferences shows, handed over once it exists.
    void setMainWindow(MainWindow *window);

    BoxAnswer message(BoxKind kind, const QString &caption, const QString &text,
                      BoxButtons buttons) override;
    std::optional<QString> input(const QString &caption, const QString &prompt,
                                 const QString &initial) override;
    std::optional<QString> chooseDirectory(const QString &title,
                                           const QString &startDirectory) override;
    std::optional<QString> saveFileName(const SaveFileRequest &request) override;
    /// False, with nothing shown, while no main window is there to own the dialog.
    bool runPreferences(PreferenceFields &fields) override;

private:
    QPointer<MainWindow> window_;
};

} // namespace tamso
