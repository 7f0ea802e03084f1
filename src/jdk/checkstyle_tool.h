// Where Checkstyle is: the setting's jar, a jar in the project's lib folder, the system's package.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tamso {

/// How Checkstyle is started: `program` with `leadingArguments` before the options, and
/// `variables` ("NAME=VALUE") set for it.
struct CheckstyleTool {
    QString program;
    QStringList leadingArguments;
    QStringList variables;
    QString jar; // what Environment information names
};

/// The first that is there: the jar `setting` names ("[general] checkstyle_jar=", "~/" the home
/// folder, a relative one below the root), run by the JDK's java; the last by name of
/// ROOT/lib/checkstyle-*-all.jar, alike; the system's `checkstyle` on PATH, with JAVA_HOME set to
/// the JDK. Nothing when none is.
std::optional<CheckstyleTool> findCheckstyle(const QString &projectRoot, const QString &setting,
                                             const QString &jdkPath);

/// The Environment information line for `tool`.
QString checkstyleText(const std::optional<CheckstyleTool> &tool);

} // namespace tamso
