#include "settings.h"

#include "ini_file.h"

namespace tamso {

namespace {

const QByteArray projectRootKey = QByteArrayLiteral("project_root");
const QByteArray editorKey = QByteArrayLiteral("editor");
const QByteArray jdkKey = QByteArrayLiteral("jdk_path");

QString asText(const QByteArray &bytes) { return QString::fromUtf8(bytes); }

// What the store is handed for `text`: its stored bytes while they still read as `text`, since the
// text alone cannot say which bytes that are not UTF-8 it came from.
void keepValue(ValueStore &store, const QByteArray &name, const QString &text) {
    const QByteArray stored = store.value(name);
    store.setValue(name, asText(stored) == text ? stored : text.toUtf8());
}

} // namespace

void Settings::bind(const QString &settingsFile) {
    general.bind(settingsFile);
    windowsOnly.bind(settingsFile);
    linuxOnly.bind(settingsFile);
}

// The stores share one file: it is read once for all three.
void Settings::load() {
    const IniFile ini(windowsOnly.file());
    windowsOnly.load(ini);
    linuxOnly.load(ini);
    general.load(ini);
}

void Settings::keep(const WorkspaceState &state) {
    keepValue(general, projectRootKey, state.projectRoot);
    keepValue(windowsOnly, editorKey, state.editorPath);
    keepValue(windowsOnly, jdkKey, state.jdkPath);
}

bool Settings::save() {
    const bool windowsSaved = windowsOnly.save();
    const bool linuxSaved = linuxOnly.save();
    const bool generalSaved = general.save();
    return windowsSaved && linuxSaved && generalSaved;
}

QString Settings::storedProjectRoot() const { return asText(general.value(projectRootKey)); }
QString Settings::storedEditor() const { return asText(windowsOnly.value(editorKey)); }
QString Settings::storedJdk() const { return asText(windowsOnly.value(jdkKey)); }

} // namespace tamso
