#include "command_line_options.h"

#include "build_settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tamso {

namespace {

// Qt reads these itself once the application object exists; they must not be refused before.
const QStringList qtValueOptions = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
};
const QStringList qtFlagOptions = {QStringLiteral("reverse"), QStringLiteral("widgetcount")};

QString usageText() {
    return QCoreApplication::translate(
        "CommandLineOptions",
        "Usage: tamso [options] [directory]\n"
        "A small desktop environment for learning Java.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Print this text and exit.\n"
        "  -v, --version  Print the version and exit.\n"
        "\n"
        "Arguments:\n"
        "  directory      The project root for this run; the root kept in the\n"
        "                 settings stays as it was.\n");
}

StartOptions failure(const QString &message) {
    return {StartOptions::Action::Fail,
            QCoreApplication::translate("CommandLineOptions",
                                        "tamso: %1\nTry 'tamso --help' for more information.\n")
                .arg(message),
            1,
            {}};
}

void addHidden(QCommandLineParser &parser, const QString &name, const QString &valueName) {
    QCommandLineOption option(name, QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

} // namespace

StartOptions parseStartOptions(const QStringList &arguments, const QString &workingDirectory) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    for (const QString &name : qtValueOptions)
        addHidden(parser, name, QStringLiteral("value"));
    for (const QString &name : qtFlagOptions)
        addHidden(parser, name, QString());
    if (!parser.parse(arguments))
        return failure(parser.errorText());
    if (parser.isSet(help))
        return {StartOptions::Action::Print, usageText(), 0, {}};
    if (parser.isSet(version))
        return {
            StartOptions::Action::Print, QStringLiteral("Tamso %1\n").arg(versionText()), 0, {}};
    const QStringList directories = parser.positionalArguments();
    if (directories.size() > 1)
        return failure(
            QCoreApplication::translate("CommandLineOptions", "more than one directory given"));
    if (directories.isEmpty())
        return {};
    const QString &given = directories.front();
    // Made absolute, as compiling changes the working directory; the shell's completion leaves a
    // trailing "/" that the project label would otherwise show as an empty name.
    const QString root = QDir::cleanPath(QDir(workingDirectory).absoluteFilePath(given));
    const QFileInfo info(root);
    if (!info.exists())
        return failure(
            QCoreApplication::translate("CommandLineOptions", "%1: No such directory").arg(given));
    if (!info.isDir())
        return failure(
            QCoreApplication::translate("CommandLineOptions", "%1: Not a directory").arg(given));
    return {StartOptions::Action::Run, {}, 0, root};
}

bool hasGraphicalSession(const QProcessEnvironment &environment, const QStringList &arguments) {
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!environment.value(QLatin1String(name)).isEmpty())
            return true;
    for (const QString &argument : arguments)
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return true;
    return false;
}

QString noGraphicalSessionText() {
    return QCoreApplication::translate("CommandLineOptions",
                                       "tamso: Tamso needs a graphical session, but neither "
                                       "DISPLAY nor WAYLAND_DISPLAY is set.\n");
}

} // namespace tamso
