// The dialog door with real Qt dialogs.
#pragma once

#include "workspace/prompter.h"

class QWidget;

namespace tamso {

class QtPrompter final : public Prompter {
public:
    BoxAnswer message(BoxKind kind, const QString &caption, const QString &text,
                      BoxButtons buttons) override;
    std::optional<QString> input(const QString &caption, const QString &prompt,
                                 const QString &initial) override;
    std::optional<QString> chooseDirectory(const QString &title,
                                           const QString &startDirectory) override;
    std::optional<QString> saveFileName(const SaveFileRequest &request) override;
    bool runPreferences(PreferenceFields &fields) override;
};

} // namespace tamso
