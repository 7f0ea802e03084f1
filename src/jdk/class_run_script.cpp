// The run script of a compiled class.
#include "class_run_script.h"

#include "class_launch.h"
#include "jdk_tools.h"
#include "platform/utf8_locale.h"
#include "process/command_line.h"
#include "process/terminal_run.h"

#include <QFileInfo>
#include <QProcessEnvironment>

namespace tamso {

std::optional<RunScript> classRunScript(const QString &classFile, const QString &commandLineArgs,
                                        const QString &jdkPath, const ClassPathSources &sources,
                                        Prompter &prompter) {
    // Made absolute because classLaunchFor requires it and derives the class path root from the
    // file's directory.
    const ClassLaunch launch = classLaunchFor(QFileInfo(classFile).absoluteFilePath());
    if (!launch.problemCaption.isEmpty()) {
        prompter.message(BoxKind::Error, launch.problemCaption, launch.problemText, BoxButtons::Ok);
        return std::nullopt;
    }
    const QStringList classPath = classPathEntries(launch.classPathRoot, sources);
    // Comes before the arguments are settled, so that nobody is asked for them when the class path
    // rules out the run.
    if (refused(colonRefusal(classPath), prompter))
        return std::nullopt;
    // No value means the run is off; an empty string is a value, and the class then runs without
    // arguments.
    const std::optional<QString> args = runArguments(commandLineArgs, classFile, prompter);
    if (!args)
        return std::nullopt;
    // The order matters to java: its own options must precede the class name, and whatever follows
    // that name goes to the program's main.
    return RunScript{launch.className, launch.classPathRoot, launch.className,
                     QStringList{runtimeFor(jdkPath), QStringLiteral("-classpath"),
                                 joinedClassPath(classPath), launch.className} +
                         splitArguments(*args),
                     !platform::localeIsUtf8(QProcessEnvironment::systemEnvironment())};
}

} // namespace tamso
