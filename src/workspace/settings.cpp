#include "settings.h"

#include "ini_file.h"

namespace tamso {

namespace {

const QByteArray projectRootKey = QByteArrayLiteral("project_root");
const QByteArray activeDirectoryKey = QByteArrayLiteral("active_directory");
const QByteArray editorKey = QByteArrayLiteral("editor");
const QByteArray jdkKey = QByteArrayLiteral("jdk_path");

QString asText(const QByteArray &bytes) { return QString::fromUtf8(bytes); }

// What the store is handed for `text`: its stored bytes while they still read as `text`, since the
// text alone cannot say which bytes that are not UTF-8 it came from. True when they change.
bool keepValue(ValueStore &store, const QByteArray &name, const QString &text) {
    const QByteArray stored = store.value(name);
    if (asText(stored) == text)
        return false;
    store.setValue(name, text.toUtf8());
    return true;
}

} // namespace

void Settings::bind(const QString &settingsFile) {
    propstorage_general.bind(settingsFile);
    propstorage_win.bind(settingsFile);
    propstorage_linux.bind(settingsFile);
}

// The stores share one file: it is read once for all three.
void Settings::load() {
    const IniFile ini(propstorage_win.file());
    propstorage_win.load(ini);
    propstorage_linux.load(ini);
    propstorage_general.load(ini);
    annotationProcessing_ =
        ini.value(QByteArrayLiteral("general"), QByteArrayLiteral("annotation_processing"))
            .trimmed()
            .compare("true", Qt::CaseInsensitive) == 0;
    classPathSetting_ =
        asText(ini.value(QByteArrayLiteral("general"), QByteArrayLiteral("class_path")));
    compileServer_ = ini.value(QByteArrayLiteral("linux_only"), QByteArrayLiteral("compile_server"))
                         .trimmed()
                         .compare("false", Qt::CaseInsensitive) != 0;
}

bool Settings::keep(const WorkspaceState &state) {
    const bool root = keepValue(propstorage_general, projectRootKey, state.projectRoot);
    const bool editor = keepValue(propstorage_win, editorKey, state.editorPath);
    const bool jdk = keepValue(propstorage_win, jdkKey, state.jdkPath);
    return root || editor || jdk;
}

void Settings::keepActiveDirectory(const QString &relative) {
    keepValue(propstorage_general, activeDirectoryKey, relative);
}

bool Settings::save() {
    const bool win = propstorage_win.save();
    const bool linuxOnly = propstorage_linux.save();
    const bool general = propstorage_general.save();
    return win && linuxOnly && general;
}

QString Settings::storedProjectRoot() const {
    return asText(propstorage_general.value(projectRootKey));
}
QByteArray Settings::storedProjectRootBytes() const {
    return propstorage_general.value(projectRootKey);
}
QString Settings::storedActiveDirectory() const {
    return asText(propstorage_general.value(activeDirectoryKey));
}
QString Settings::storedEditor() const { return asText(propstorage_win.value(editorKey)); }
QString Settings::storedJdk() const { return asText(propstorage_win.value(jdkKey)); }

} // namespace tamso
