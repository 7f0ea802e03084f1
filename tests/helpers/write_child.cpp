// Runs one of Tamso's whole-file writes in a process of its own, for tests that limit that process
// or run it as another user:
//   write_child settings FILE ROOT JDK EDITOR   loads FILE, prints the stored root, JDK and editor
//                                               one a line, keeps the given three and saves them
//                                               (exit 1 when saving failed)
//   write_child source PATH                     creates PATH as a new source and prints each box
//                                               it shows as "caption: text"
//   write_child config                          prepares the configuration folder and prints its
//                                               path and the folder it could not make, one a line
#include "sources/source_files.h"
#include "support/scripted_prompter.h"
#include "workspace/config_directory.h"
#include "workspace/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

void print(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

int saveSettings(const QStringList &args) {
    tamso::Settings settings;
    settings.bind(args[0]);
    settings.load();
    print(settings.storedProjectRoot() + u'\n' + settings.storedJdk() + u'\n' +
          settings.storedEditor() + u'\n');
    settings.keep(tamso::WorkspaceState{args[1], {}, {}, args[3], args[2]});
    return settings.save().isEmpty() ? 0 : 1;
}

int newSource(const QString &path) {
    tamso::test::ScriptedPrompter prompter;
    prompter.answerText(path);
    tamso::newSourceFile(QFileInfo(path).path(), QStringLiteral("/bin/true"), prompter, [] {});
    for (const tamso::test::Asked &asked : prompter.asked)
        if (asked.what == QStringLiteral("message"))
            print(asked.caption + QStringLiteral(": ") + asked.text + u'\n');
    return 0;
}

int prepareConfig() {
    const tamso::ConfigDirectory directory = tamso::prepareConfigDirectory();
    print(directory.path + u'\n' + directory.notCreated + u'\n');
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 5 && args[0] == QStringLiteral("settings"))
        return saveSettings(args.mid(1));
    if (args.size() == 2 && args[0] == QStringLiteral("source"))
        return newSource(args[1]);
    if (args.size() == 1 && args[0] == QStringLiteral("config"))
        return prepareConfig();
    return 2;
}
