// What nearly every file of the game uses. Inside namespace larkwing the engine's names need no prefix, and a name of
// the game's hides the engine's of the same spelling.
#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/engine_time.h"
#include "engine/scene/template.h"

namespace larkwing {
using namespace engine;
} // namespace larkwing
