// The desktop's trash, from which the file manager can bring a deleted file back.
#pragma once

#include <QString>

namespace tamso::platform {

/// Moves the file to a trash: its disc's own, else the home trash (made when missing, mode 0700).
/// False, with the file where it was, when no trash takes it.
bool moveToTrash(const QString &path);

/// Whether `path` lies in the files folder of a trash: the home trash, or a disc's .Trash-UID or
/// .Trash/UID of this user.
bool liesInTrash(const QString &path);

} // namespace tamso::platform
