// A Prompter for tests: answers from a script, in order, and records everything it was asked.
#pragma once

#include "workspace/prompter.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace tamso::test {

struct Asked {
    QString what; // "message", "input", "directory", "save", "preferences"
    BoxKind kind = BoxKind::Information;
    BoxButtons buttons = BoxButtons::Ok;
    QString caption;
    QString text; // message text, input prompt, directory start, or save directory
    QString initial;
    SaveFileRequest save;
    PreferenceFields fields; // as the preferences dialog was offered them
    PreferenceFields left;   // as the user left them
};

class ScriptedPrompter final : public Prompter {
public:
    /// Answers, taken in order. A message takes a BoxAnswer; input, directory and save take a
    /// QString (or an empty QVariant for Cancel); preferences take a function that edits the fields
    /// and returns whether OK was pressed. With the script used up, messages answer OK (or No),
    /// everything else Cancel.
    QList<std::function<QVariant(Asked &)>> script;

    void answer(BoxAnswer a);
    void answerText(const QString &text);
    void cancel();
    void answerPreferences(std::function<bool(PreferenceFields &)> edit);

    QList<Asked> asked;

    BoxAnswer message(BoxKind kind, const QString &caption, const QString &text,
                      BoxButtons buttons) override;
    std::optional<QString> input(const QString &caption, const QString &prompt,
                                 const QString &initial) override;
    std::optional<QString> chooseDirectory(const QString &title,
                                           const QString &startDirectory) override;
    std::optional<QString> saveFileName(const SaveFileRequest &request) override;
    bool runPreferences(PreferenceFields &fields) override;

private:
    QVariant next(Asked &asked);
    std::optional<QString> textAnswer(Asked asked);
};

} // namespace tamso::test
