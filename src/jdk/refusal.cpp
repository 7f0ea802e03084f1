/*
 * Shows a refusal, if there is one, and tells the caller to stop.
 */
#include "refusal.h"

namespace tamso {

bool refused(const std::optional<Refusal> &refusal, Prompter &prompter) {
    if (!refusal)
        return false;
    prompter.message(BoxKind::Error, refusal->caption, refusal->text, BoxButtons::Ok);
    return true;
}

} // namespace tamso
