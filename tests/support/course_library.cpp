#include "course_library.h"

#include "user_folders_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace tamso::test {

namespace {

void runTool(const QString &program, const QStringList &arguments, const QString &directory) {
    QProcess tool;
    tool.setWorkingDirectory(directory);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    QVERIFY2(tool.waitForFinished(60000) && tool.exitCode() == 0, tool.readAll().constData());
}

} // namespace

void makeCourseJar(const QString &jdk, const QString &jarPath) {
    const QTemporaryDir build;
    writeFile(build.filePath("course/Util.java"),
              "package course;\n"
              "public class Util { public static String tag() { return \"course-util\"; } }\n");
    runTool(jdk + "/bin/javac", {"course/Util.java"}, build.path());
    QDir().mkpath(QFileInfo(jarPath).path());
    runTool(jdk + "/bin/jar", {"--create", "--file", jarPath, "course/Util.class"}, build.path());
}

QByteArray courseUser(const QString &name) {
    return "public class " + name.toUtf8() +
           " { public static void main(String[] a) {"
           " System.out.println(course.Util.tag()); } }\n";
}

} // namespace tamso::test
