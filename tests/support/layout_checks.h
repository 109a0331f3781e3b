#pragma once

namespace larkwing {

/// Of the widgets in view: no text overflows, nothing leaves the screen, what can be pressed is large enough, and no
/// pressable widget lies under another.
void ExpectSoundLayout();

} // namespace larkwing
