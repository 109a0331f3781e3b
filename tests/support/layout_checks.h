#pragma once

namespace larkwing {

/// Of the widgets in view: no text overflows, nothing leaves the screen, and what can be pressed is large enough.
void ExpectSoundLayout();

} // namespace larkwing
