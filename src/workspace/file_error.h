// The "File Error" box shown when writing a whole file fails.
#pragma once

#include "workspace/prompter.h"
#include "workspace/whole_file_write.h"

#include <QString>

namespace tamso {

/// The "File Error" box: the failure's description and the possible reasons.
void showFileError(Prompter &prompter, const QString &description);

} // namespace tamso
