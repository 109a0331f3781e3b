// How every input source ties itself to the HUD's buttons. Listeners belong to the source, so they go with it.
#pragma once

#include "raid/plane/input/base_input.h"

#include <optional>

namespace larkwing::inline InputManagerModule {

/// The three fire buttons and the item slots raise the source's events. A missing first button writes a red line when
/// `firstMissingIsRed`, else a yellow one. Without `field` the first button is left to the source.
void WireHudButtons(BaseInput& source, bool firstMissingIsRed, bool field = true);
/// The field of the first button does not count as a widget that a swipe could start on.
bool IsOverWidget(Vec2 point);

/// A finger put down before the field could take it, as the HUD fades in or under a page, presses the field once the
/// field is the first thing under it, as the words on the screen ask, and lets go as it lifts. One held on a button
/// stays that button's, and so does the finger that holds the stick, `stickFinger`. For the touch sources, each frame.
class HeldFingerOnField {
public:
    void Tick(BaseInput& source, std::optional<int> stickFinger = std::nullopt);

private:
    std::optional<int> finger_;
};

} // namespace larkwing::inline InputManagerModule
