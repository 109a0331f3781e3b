// These have no fields and no behaviour; content may use them to mark a node.
#pragma once

#include "foundations/prelude.h"

namespace larkwing {

class MoveView final : public Component {};
class SpriteBarView final : public Component {};
class TrophyUI final : public Component {};
class AIShootQueue {};

} // namespace larkwing
