#pragma once

#include "engine/core/math.h"

#include <fmt/format.h>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline std::string_view ToText(std::string_view text)
{
    return text;
}
inline std::string_view ToText(const char* text)
{
    return text;
}
inline std::string_view ToText(bool value)
{
    return value ? "True" : "False";
}
std::string ToText(Vec2 v);
std::string ToText(Vec3 v);

/// Floats take the shortest form that reads back the same.
template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
std::string ToText(Number value)
{
    return fmt::format("{}", value);
}

/// Joins texts, numbers, booleans and vectors.
template <class... Pieces>
std::string Concat(const Pieces&... pieces)
{
    std::string text;
    ((text += ToText(pieces)), ...);
    return text;
}

std::string_view Trim(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
/// A decimal integer with an optional sign, and nothing else but white space round it.
std::optional<int> ParseInt(std::string_view text);
/// Takes one character off the front of a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

} // namespace engine
