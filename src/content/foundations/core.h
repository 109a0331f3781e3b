#pragma once

#include "foundations/prelude.h"

namespace larkwing::content {

/// The persistent core: the managers, the sound, every page and the loading curtain. It survives scene loads, and a
/// second copy removes itself.
const Template& Core();

} // namespace larkwing::content
