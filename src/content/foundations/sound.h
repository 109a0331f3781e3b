#pragma once

#include "foundations/prelude.h"

namespace larkwing::content {

/// The sound manager with its themes and its kinds of player.
void AddSoundManager(Node& core);

} // namespace larkwing::content
