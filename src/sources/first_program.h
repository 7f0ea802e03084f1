// The folder for Java work made on a first start, with a first program in it.
#pragma once

#include <QByteArray>
#include <QString>

namespace tamso {

/// The first program's file name.
QString firstProgramName();

/// The first program: `header` (a new source's), then a class Hello whose main prints
/// "Hello, world!", with CR LF line ends as every new source has.
QByteArray firstProgramSource(const QString &header);

/// Makes `folder` and the first program in it. The empty text on success, else what failed, for
/// the "File Error" box: the folder may then exist without the program.
QString makeJavaWorkFolder(const QString &folder);

} // namespace tamso
