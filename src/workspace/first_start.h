// A first start without a stored root: the folder for Java work that Tamso offers to set up.
#pragma once

#include "project_root.h"

#include <QString>

namespace tamso {

/// What a first start can offer with the folder for Java work.
enum class FirstStartOffer {
    Create, // nothing is there yet
    Use,    // a directory that may be a root
    None    // something else is there, or it may not be a root
};

/// The folder for Java work: `java` in the home folder.
QString javaWorkFolder();

/// The offer for `folder`; a link counts as there, whether its target exists or not.
FirstStartOffer firstStartOfferFor(const QString &folder, const ForbiddenRoots &roots);

/// The first start's question for an offer of `folder` (Create or Use).
QString firstStartQuestion(FirstStartOffer offer, const QString &folder);

} // namespace tamso
