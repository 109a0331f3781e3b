#pragma once

#include "engine/graphics/text/font.h"

#include <optional>
#include <vector>

namespace engine {

enum class Align : uint8_t { Start, Center, End };

/// 0, a half or 1.
constexpr float FractionOf(Align align)
{
    return static_cast<float>(align) / 2;
}

struct TextStyle {
    FontPtr Typeface;
    /// The height of an em.
    float Size = 24;
    /// In ems.
    float LineHeight = 1.25f;
    float Tracking = 0;
    /// Start is the left.
    Align Horizontal = Align::Center;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and placed, in a box of `Size` whose top left is the origin; y runs negative.
/// <color=#RRGGBB>, <color=#RRGGBBAA> and the common colour names colour a span, up to </color>.
struct TextLayout {
    struct Letter {
        char32_t Character = 0;
        /// On the baseline. Capitals stand in the middle of their line.
        Vec2 Pen;
        std::optional<Color> SpanColor;
    };

    std::vector<Letter> Letters;
    Vec2 Size;
    /// A word was too long for a line, and is split.
    bool SplitsWord = false;

    /// Lines break at newlines, and at blanks to stay within `maxWidth`.
    void Build(std::string_view text, const TextStyle& style, float maxWidth = Infinity);
};

} // namespace engine
