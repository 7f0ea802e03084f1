#include "conventions.h"

namespace tamso::platform {

QString joinPath(const QString &a, const QString &b) { return a + pathSeparator + b; }

QString lastPathElement(const QString &path) {
    return path.mid(path.lastIndexOf(pathSeparator) + 1);
}

QString compilerBelowJdk() { return QStringLiteral("/bin/javac"); }

QString jdkPlace() { return QStringLiteral("/usr/lib/jvm"); }

QString editorPlace() { return QStringLiteral("/usr/bin"); }

QStringList editorCandidates() {
    return {QStringLiteral("geany"), QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"),
            QStringLiteral("kate"),  QStringLiteral("mousepad"),          QStringLiteral("pluma"),
            QStringLiteral("xed"),   QStringLiteral("featherpad")};
}

QString fallbackEditor() { return QStringLiteral("xdg-open"); }

QString versionRuntime() { return QStringLiteral("java"); }

QString systemJUnitJar() {
    return QStringLiteral("/usr/share/java/junit-platform-console-standalone.jar");
}

QString documentationPlace() { return QStringLiteral("/usr/share/doc"); }

} // namespace tamso::platform
