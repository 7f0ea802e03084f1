// An error box that stops a command before it starts anything.
#pragma once

#include "workspace/prompter.h"

#include <QString>
#include <optional>

namespace tamso {

struct Refusal {
    QString caption;
    QString text;
};

/// Shows `refusal` in an error box when there is one; true then.
bool refused(const std::optional<Refusal> &refusal, Prompter &prompter);

} // namespace tamso
