// The one door through which Tamso asks the user anything: message boxes, input boxes and dialogs.
#pragma once

#include <QString>
#include <optional>

namespace tamso {

enum class BoxKind { Warning, Error, Information, Confirmation };
enum class BoxButtons { Ok, YesNo, OkCancel, SaveCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No, Save };

/// What the save-file dialog for a new file is asked with.
struct SaveFileRequest {
    QString title;
    QString defaultSuffix; // without the dot
    QString proposedName;
    QString directory;
    QString checkBox{};      // the text of a check box below the name; empty: none
    bool *checked = nullptr; // with a check box: its state, shown and then as left
};

/// The two fields of the preferences dialog, loaded before a run and read after it.
struct PreferenceFields {
    QString jdkDirectory;
    QString editor;
};

class Prompter {
public:
    virtual ~Prompter() = default;

    /// Shows a modal box; the first button is the default. Closing a box otherwise counts as the
    /// last button (No, Cancel) or OK for a box with OK alone.
    virtual BoxAnswer message(BoxKind kind, const QString &caption, const QString &text,
                              BoxButtons buttons) = 0;

    /// An input box; nullopt on Cancel.
    virtual std::optional<QString> input(const QString &caption, const QString &prompt,
                                         const QString &initial) = 0;

    /// The directory dialog opened at `startDirectory` (the system's default place when empty);
    /// the chosen folder's full path, or nullopt on Cancel.
    virtual std::optional<QString> chooseDirectory(const QString &title,
                                                   const QString &startDirectory) = 0;

    /// A fresh save-file dialog with an overwrite prompt; the chosen full path, or nullopt.
    virtual std::optional<QString> saveFileName(const SaveFileRequest &request) = 0;

    /// Runs the preferences dialog on `fields`, which then hold what the user left in them;
    /// true when it was ended with OK.
    virtual bool runPreferences(PreferenceFields &fields) = 0;
};

} // namespace tamso
