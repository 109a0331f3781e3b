// How every input source ties itself to the HUD's buttons. Listeners belong to the source, so they go with it.
#pragma once

#include "raid/plane/input/base_input.h"

namespace larkwing::inline InputManagerModule {

/// The three fire buttons and the item slots raise the source's events. A missing first button writes a red line when
/// `firstMissingIsRed`, else a yellow one. Without `field` the first button is left to the source.
void WireHudButtons(BaseInput& source, bool firstMissingIsRed, bool field = true);
/// The field of the first button does not count as a widget that a swipe could start on.
bool IsOverWidget(Vec2 point);

} // namespace larkwing::inline InputManagerModule
