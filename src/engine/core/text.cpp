/*
 * Formats vectors, and trims, splits and decodes text. Trim returns a view into the caller's text,
 * which must outlive it.
 */
#include "engine/core/text.h"

#include <bit>
#include <charconv>

namespace engine {

std::string ToText(Vec2 v)
{
    return fmt::format("({:.1f}, {:.1f})", v.x, v.y);
}
std::string ToText(Vec3 v)
{
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starts with one piece, so an empty text gives one empty piece and "a,,b" gives three.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::optional<int> ParseInt(std::string_view text)
{
    text = Trim(text);
    // from_chars refuses a leading plus, so it is dropped here; "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The end test refuses "12x"; a number too large for an int fails through `error`.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

char32_t TakeCodePoint(std::string_view& text)
{
    constexpr char32_t malformed = 0xFFFD;
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length; none means ASCII, and one marks a stray
    // continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return malformed;

    char32_t point = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so the next call starts with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return malformed;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return point;
}

} // namespace engine
