#include "settings.h"

namespace tamso {

namespace {
const QString projectRootKey = QStringLiteral("project_root");
const QString editorKey = QStringLiteral("editor");
const QString jdkKey = QStringLiteral("jdk_path");
} // namespace

void Settings::bind(const QString &settingsFile) {
    propstorage_general.bind(settingsFile);
    propstorage_win.bind(settingsFile);
    propstorage_linux.bind(settingsFile);
}

void Settings::load() {
    propstorage_win.load();
    propstorage_linux.load();
    propstorage_general.load();
}

void Settings::keep(const WorkspaceState &state) {
    propstorage_general.setValue(projectRootKey, state.projectRoot);
    propstorage_win.setValue(editorKey, state.editorPath);
    propstorage_win.setValue(jdkKey, state.jdkPath);
}

bool Settings::save() {
    const bool win = propstorage_win.save();
    const bool linuxOnly = propstorage_linux.save();
    const bool general = propstorage_general.save();
    return win && linuxOnly && general;
}

QString Settings::storedProjectRoot() const { return propstorage_general.value(projectRootKey); }
QString Settings::storedEditor() const { return propstorage_win.value(editorKey); }
QString Settings::storedJdk() const { return propstorage_win.value(jdkKey); }

} // namespace tamso
