#pragma once

#include <cstdint>

namespace engine {

/// A key by its place on the keyboard, named as on a US layout. The values are USB usage ids.
// clang-format off
enum class Key : uint8_t {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightArrow = 79, LeftArrow, DownArrow, UpArrow,
    LeftControl = 224, LeftShift, LeftAlt,
};
// clang-format on

enum class MouseButton : uint8_t { Left, Right, Middle };

} // namespace engine
