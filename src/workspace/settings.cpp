#include "settings.h"

#include "ini_file.h"

#include <QCoreApplication>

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
    annotationProcessing_ =
        ini.value(QByteArrayLiteral("general"), QByteArrayLiteral("annotation_processing"))
            .trimmed()
            .compare("true", Qt::CaseInsensitive) == 0;
    classPathSetting_ =
        asText(ini.value(QByteArrayLiteral("general"), QByteArrayLiteral("class_path")));
    junitJarSetting_ =
        asText(ini.value(QByteArrayLiteral("general"), QByteArrayLiteral("junit_jar")));
    checkstyleJarSetting_ =
        asText(ini.value(QByteArrayLiteral("general"), QByteArrayLiteral("checkstyle_jar")));
    checkstyleConfigSetting_ = asText(
        ini.value(QByteArrayLiteral("general"), QByteArrayLiteral("checkstyle_config")).trimmed());
    bool number = false;
    const int timeout = ini.value(QByteArrayLiteral("general"), QByteArrayLiteral("test_timeout"))
                            .trimmed()
                            .toInt(&number);
    testTimeout_ = number && timeout >= 0 ? timeout : defaultTestTimeout;
    compileServer_ = ini.value(QByteArrayLiteral("linux_only"), QByteArrayLiteral("compile_server"))
                         .trimmed()
                         .compare("false", Qt::CaseInsensitive) != 0;
}

bool Settings::keep(const WorkspaceState &state) {
    const bool root = keepValue(general, projectRootKey, state.projectRoot);
    const bool editor = keepValue(windowsOnly, editorKey, state.editorPath);
    const bool jdk = keepValue(windowsOnly, jdkKey, state.jdkPath);
    return root || editor || jdk;
}

void Settings::keepActiveDirectory(const QString &relative) {
    keepValue(general, activeDirectoryKey, relative);
}

// One read and one write for the three stores, so that a save is one rename; what the file then
// holds is what a write after each value would have left.
QString Settings::save() {
    IniFile ini(windowsOnly.file());
    QByteArrayList refused;
    for (const ValueStore *store : {&windowsOnly, &linuxOnly, &general})
        refused += store->setIn(ini);
    if (const QString failure = ini.write(); !failure.isEmpty())
        return failure;
    if (!refused.isEmpty())
        return QCoreApplication::translate("Settings", "the value of %1 holds a line break")
            .arg(QString::fromLatin1(refused.front()));
    return {};
}

QString settingsNotSavedText(const QString &reason) {
    return QCoreApplication::translate("Settings", "Tamso could not save its settings: %1")
        .arg(reason);
}

QString Settings::storedProjectRoot() const { return asText(general.value(projectRootKey)); }
QByteArray Settings::storedProjectRootBytes() const { return general.value(projectRootKey); }
QString Settings::storedActiveDirectory() const {
    return asText(general.value(activeDirectoryKey));
}
QString Settings::storedEditor() const { return asText(windowsOnly.value(editorKey)); }
QString Settings::storedJdk() const { return asText(windowsOnly.value(jdkKey)); }

} // namespace tamso
