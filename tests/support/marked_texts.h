// The texts the code marks for translation, as lupdate reads them from the sources.
#pragma once

#include <QString>

class QTemporaryDir;

namespace tamso::test {

/// Has lupdate read every text marked in the sources' src/ folder into a .ts file in `dir`,
/// without source locations, and returns the file's path. Ends the test program when lupdate
/// fails or writes no file.
QString extractMarkedTexts(const QTemporaryDir &dir);

} // namespace tamso::test
