// The "Hand in folder" command: what goes in, where it goes, the zip made and what came of it.
#pragma once

#include "hand_in.h"
#include "hand_in_zip.h"
#include "workspace/prompter.h"

#include <QString>

namespace tamso {

/// What a hand-in is made of and with.
struct HandInRequest {
    QString folder;        ///< the active directory
    QString projectRoot;   ///< whose "lib" stays out when it is the folder
    QString jdkPath;       ///< whose jar and java make and check the zip
    QString checkJar;      ///< the jar that holds HandInCheck
    QString saveDirectory; ///< where the save dialog opens: the home folder
    QString login;         ///< the zip's name ends in it
    HandInLimits limits{};
};

/// Lists what goes in and asks to go on (again past the limits), asks where with the proposed
/// name, makes and checks the zip and says what it holds, or shows what failed.
void handInFolder(const HandInRequest &request, Prompter &prompter);

} // namespace tamso
