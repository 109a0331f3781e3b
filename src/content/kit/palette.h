/*
 * Holds the shared colours as compile-time constants, grouped by where they appear. Being inline,
 * they can be included in many source files without clashing at link time. Blends are made where
 * they are needed with WithAlpha.
 */
#pragma once

#include "foundations/prelude.h"

namespace larkwing::palette {

// The world
inline constexpr Color Sea = Color::Hex(0x1D5F7A);
inline constexpr Color Shallows = Color::Hex(0x3FA7A3);
inline constexpr Color Foam = Color::Hex(0xE8F3EF);
inline constexpr Color Sand = Color::Hex(0xDCC794);
inline constexpr Color Field = Color::Hex(0x8FAE5A);
inline constexpr Color Wood = Color::Hex(0x4C7A45);
inline constexpr Color Rock = Color::Hex(0x8A8578);

// The player's side and the enemy's
inline constexpr Color Olive = Color::Hex(0x6B7A45);
inline constexpr Color Cream = Color::Hex(0xF1E6C8);
inline constexpr Color Slate = Color::Hex(0x4A505A);
// Has the same value as Alert but a name of its own, so either can change without the other.
inline constexpr Color Red = Color::Hex(0xC8402F);
inline constexpr Color PlayerFire = Color::Hex(0xFFF2B0);
inline constexpr Color EnemyFire = Color::Hex(0xFF5A2B);

// Pickups
inline constexpr Color Fuel = Color::Hex(0xF2B233);
inline constexpr Color Repair = Color::Hex(0x5BC46A);
inline constexpr Color Ammunition = Color::Hex(0xE58A3C);
inline constexpr Color Life = Color::Hex(0xF0607A);
inline constexpr Color Booster = Color::Hex(0x58C4F0);

// Pages
inline constexpr Color Ink = Color::Hex(0x1B2530);
// Serves as the writing on paper cards, the default backdrop and shade, and the edge of outlined
// labels, so a change shows in all of them.
inline constexpr Color Panel = Color::Hex(0x27343F);
inline constexpr Color Paper = Color::Hex(0xEFE4C8);
// The default colour of labels and icons, besides being the paper itself.
inline constexpr Color Brass = Color::Hex(0xD9A441);
inline constexpr Color Alert = Color::Hex(0xC8402F);
/// Secondary text on a panel.
inline constexpr Color Faded = Color::Hex(0x9FB0BC);

} // namespace larkwing::palette
