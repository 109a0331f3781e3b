#pragma once

#include <cstdint>

namespace larkwing {

/// Pause is never set: a pause is the game clock at 0. The variants go back to Starting when their level ends.
enum class GameState : int32_t { Starting, Playing, Pause, Defeat };

} // namespace larkwing
