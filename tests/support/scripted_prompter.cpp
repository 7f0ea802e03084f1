#include "scripted_prompter.h"

namespace tamso::test {

namespace {
Asked asking(const QString &what, const QString &caption, const QString &text) {
    Asked entry;
    entry.what = what;
    entry.caption = caption;
    entry.text = text;
    return entry;
}
} // namespace

void ScriptedPrompter::answer(BoxAnswer a) {
    script.append([a](Asked &) { return QVariant::fromValue(static_cast<int>(a)); });
}

void ScriptedPrompter::answerText(const QString &text) {
    script.append([text](Asked &) { return QVariant(text); });
}

void ScriptedPrompter::cancel() {
    script.append([](Asked &) { return QVariant(); });
}

void ScriptedPrompter::answerPreferences(std::function<bool(PreferenceFields &)> edit) {
    script.append([edit](Asked &asked) { return QVariant(edit(asked.left)); });
}

QVariant ScriptedPrompter::next(Asked &entry) {
    if (script.isEmpty())
        return {};
    return script.takeFirst()(entry);
}

BoxAnswer ScriptedPrompter::message(BoxKind kind, const QString &caption, const QString &text,
                                    BoxButtons buttons) {
    Asked entry = asking(QStringLiteral("message"), caption, text);
    entry.kind = kind;
    entry.buttons = buttons;
    const QVariant reply = next(entry);
    asked.append(entry);
    if (reply.isValid())
        return static_cast<BoxAnswer>(reply.toInt());
    return buttons == BoxButtons::Ok      ? BoxAnswer::Ok
           : buttons == BoxButtons::YesNo ? BoxAnswer::No
                                          : BoxAnswer::Cancel;
}

std::optional<QString> ScriptedPrompter::textAnswer(Asked entry) {
    const QVariant reply = next(entry);
    asked.append(entry);
    return reply.isValid() ? std::optional<QString>(reply.toString()) : std::nullopt;
}

std::optional<QString> ScriptedPrompter::input(const QString &caption, const QString &prompt,
                                               const QString &initial) {
    Asked entry = asking(QStringLiteral("input"), caption, prompt);
    entry.initial = initial;
    return textAnswer(entry);
}

std::optional<QString> ScriptedPrompter::chooseDirectory(const QString &title,
                                                         const QString &startDirectory) {
    return textAnswer(asking(QStringLiteral("directory"), title, startDirectory));
}

std::optional<QString> ScriptedPrompter::saveFileName(const SaveFileRequest &request) {
    Asked entry = asking(QStringLiteral("save"), request.title, request.directory);
    entry.save = request;
    return textAnswer(entry);
}

bool ScriptedPrompter::runPreferences(PreferenceFields &fields) {
    Asked entry = asking(QStringLiteral("preferences"), {}, {});
    entry.fields = entry.left = fields;
    const QVariant reply = next(entry);
    fields = entry.left;
    asked.append(entry);
    return reply.isValid() && reply.toBool();
}

} // namespace tamso::test
