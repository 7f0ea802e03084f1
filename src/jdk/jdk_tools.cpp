#include "jdk_tools.h"

#include "class_path.h"
#include "platform/conventions.h"
#include "process/command_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tamso {

QString javacPath(const QString &jdkPath) { return jdkPath + platform::compilerBelowJdk(); }

QString runtimePath(const QString &jdkPath) { return jdkPath + QStringLiteral("/bin/java"); }

QString jarToolPath(const QString &jdkPath) { return jdkPath + QStringLiteral("/bin/jar"); }

// Sources are UTF-8 whatever the locale: under LANG=C the compiler would refuse every letter
// beyond ASCII. The class path goes as it is, so that "lib/*" reaches the compiler's launcher,
// which expands it.
QStringList compileArguments(const CompileJob &job, bool annotationProcessing, int jdkFeature) {
    return QStringList{QStringLiteral("-encoding"), QStringLiteral("UTF-8"), QStringLiteral("-g")} +
           annotationProcessingArguments(annotationProcessing, jdkFeature) +
           QStringList{QStringLiteral("-sourcepath"), job.sourcePath, QStringLiteral("-classpath"),
                       joinedClassPath(job.classPath)} +
           job.targets;
}

// A processor found on the class path would run the project's own code inside the compiler, as
// older JDKs do by default, and so would a plugin that starts itself, which -proc:none does not
// stop: an empty processor path holds neither. From 23 on the compiler runs no processor unless
// told.
QStringList annotationProcessingArguments(bool annotationProcessing, int jdkFeature) {
    if (!annotationProcessing)
        return {QStringLiteral("-proc:none"), QStringLiteral("-processorpath"), QString()};
    if (jdkFeature >= 23)
        return {QStringLiteral("-proc:full")};
    return {};
}

int jdkFeature(const QString &jdkPath) {
    const QList<int> numbers = versionNumbers(releaseJavaVersion(jdkPath));
    return numbers.isEmpty() ? 0 : numbers[0];
}

// The JDK's own runtime first: a class compiled by a newer compiler than the "java" on PATH
// would not load.
QString runtimeFor(const QString &jdkPath) {
    const QString own = runtimePath(jdkPath);
    if (!jdkPath.isEmpty() && QFileInfo(javacPath(jdkPath)).isFile() && QFileInfo(own).isFile())
        return own;
    const QString onPath = resolveExecutable(platform::versionRuntime());
    return onPath.isEmpty() ? platform::versionRuntime() : onPath;
}

// Read by hand: the two patterns would cost the start more than reading the file.
QString releaseJavaVersion(const QString &jdkDirectory) {
    QFile release(jdkDirectory + QStringLiteral("/release"));
    if (!release.open(QIODevice::ReadOnly))
        return {};
    // A release file is a few lines; a large one is not a JDK's.
    const QByteArray text = release.read(64 * 1024);
    constexpr QByteArrayView key = "JAVA_VERSION=";
    for (const QByteArray &line : text.split('\n')) {
        if (!line.startsWith(key))
            continue;
        QByteArrayView value = QByteArrayView(line).sliced(key.size());
        if (value.startsWith('"'))
            value = value.sliced(1);
        qsizetype end = 0;
        while (end < value.size() && value[end] != '"' && value[end] != '\r')
            ++end;
        return QString::fromUtf8(value.first(end));
    }
    return {};
}

QList<int> versionNumbers(const QString &javaVersion) {
    QList<int> numbers;
    const auto asciiDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (javaVersion.isEmpty() || !asciiDigit(javaVersion[0]))
        return numbers;
    for (qsizetype i = 0; i < javaVersion.size();) {
        if (!asciiDigit(javaVersion[i])) {
            ++i;
            continue;
        }
        const qsizetype first = i;
        while (i < javaVersion.size() && asciiDigit(javaVersion[i]))
            ++i;
        numbers.append(QStringView(javaVersion).sliced(first, i - first).left(9).toInt());
    }
    if (numbers.size() > 1 && numbers[0] == 1)
        numbers.removeFirst();
    return numbers;
}

QString runtimeHome(const QString &runtime) {
    const QString program = resolveExecutable(runtime);
    if (program.isEmpty())
        return {};
    const QFileInfo real(QFileInfo(program).canonicalFilePath());
    return QDir::cleanPath(real.absolutePath() + QStringLiteral("/.."));
}

int runtimeFeature(const QString &runtime) {
    const QString home = runtimeHome(runtime);
    return home.isEmpty() ? 0 : jdkFeature(home);
}

} // namespace tamso
