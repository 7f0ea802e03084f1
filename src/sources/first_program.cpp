#include "first_program.h"

#include "platform/conventions.h"
#include "source_files.h"
#include "workspace/whole_file_write.h"

#include <QCoreApplication>
#include <QDir>

namespace tamso {

QString firstProgramName() { return QStringLiteral("Hello.java"); }

QByteArray firstProgramSource(const QString &header) {
    return (header + QStringLiteral("\r\n\r\npublic class Hello {\r\n"
                                    "    public static void main(String[] args) {\r\n"
                                    "        System.out.println(\"Hello, world!\");\r\n"
                                    "    }\r\n"
                                    "}\r\n"))
        .toUtf8();
}

QString makeJavaWorkFolder(const QString &folder) {
    if (!QDir().mkdir(folder))
        return QCoreApplication::translate("FirstProgram", "The folder %1 could not be made.")
            .arg(folder);
    const QString path = platform::joinPath(folder, firstProgramName());
    if (const QString failure = writeWholeFile(path, firstProgramSource(newSourceHeader(path)));
        !failure.isEmpty())
        return QCoreApplication::translate("FirstProgram", "%1 could not be written: %2")
            .arg(path, failure);
    return {};
}

} // namespace tamso
