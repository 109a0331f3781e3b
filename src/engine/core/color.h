/*
 * Two colour types: floats to calculate with, bytes to store. Arithmetic on Color never clamps, so
 * sums and tints may leave 0 to 1 until Color32::From packs them. ToColor goes back, without what
 * the clamping and rounding took away.
 */
#pragma once

#include "engine/core/math.h"

namespace engine {

/// Display (sRGB) values with straight alpha; white unless set. Channels above 1 over-brighten a tint.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // 0xFF8000 gives red 1, green 128 / 255 = 0.502 and blue 0. The top eight bits are ignored;
    // alpha comes only from its own argument.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1)
    {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above; the alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color Premultiplied() const { return Shaded(a); }
    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales the alpha too, unlike Shaded.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

/// A colour as vertices and bitmaps store it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static constexpr Color32 From(Color c)
    {
        // Adding a half before the cast rounds to the nearest step instead of down: 0.5 becomes
        // 127.5 + 0.5 = 128. Without the clamp, a channel above 1 would not fit the byte.
        const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    constexpr Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.f / 255); }
    constexpr bool operator==(const Color32&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

} // namespace engine
