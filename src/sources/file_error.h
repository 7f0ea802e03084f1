// Writing a whole small file, and the "File Error" box shown when that fails.
#pragma once

#include "platform/prompter.h"

#include <QByteArray>
#include <QString>

namespace tamso {

/// Creates or truncates the file and writes `bytes`; the system's description of the failure, or
/// the empty text on success.
QString writeWholeFile(const QString &path, const QByteArray &bytes);

/// The "File Error" box: the failure's description and the possible reasons.
void showFileError(Prompter &prompter, const QString &description);

} // namespace tamso
