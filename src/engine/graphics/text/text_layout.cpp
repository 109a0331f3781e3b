/*
 * Turns tagged text into letters with pen positions, line by line. Tags are stripped first, so
 * that each letter carries its own colour and line breaking sees letters alone. FillLine then
 * takes letters off the front for one line and sets their x from 0, and Build aligns them and sets
 * the baseline. The final sideways shift waits until the widest line is known.
 */
#include "engine/graphics/text/text_layout.h"

#include "engine/core/text.h"

#include <array>
#include <charconv>
#include <span>

namespace engine {
namespace {

using Letter = TextLayout::Letter;

std::optional<Color> ParseColor(std::string_view name)
{
    constexpr std::pair<std::string_view, uint32_t> named[] = {
        {"black", 0x000000}, {"grey", 0x808080},   {"white", 0xFFFFFF},  {"blue", 0x58C4F0},
        {"red", 0xE8543F},   {"yellow", 0xF2C233}, {"orange", 0xE58A3C}, {"green", 0x5BC46A}};
    for (const auto& [known, rgb] : named)
        if (name == known)
            return Color::Hex(rgb);

    uint32_t value = 0;
    // Six or eight digits must all be hexadecimal, as parsing has to reach the end of the name.
    // With eight, the last two are alpha: #FF000080 gives FF0000 and 128 / 255, about 0.5.
    if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9) ||
        std::from_chars(name.begin() + 1, name.end(), value, 16).ptr != name.end())
        return std::nullopt;
    return name.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

/// Takes the colour tags off the front of a text and keeps track of them. What is no valid tag stays as text.
class Spans {
public:
    bool TakeTag(std::string_view& text)
    {
        constexpr std::string_view opener = "<color=";
        constexpr std::string_view closer = "</color>";
        // A closing tag with no span open is left as text.
        if (depth_ > 0 && text.starts_with(closer)) {
            --depth_;
            text.remove_prefix(closer.size());
            return true;
        }
        const size_t end = text.starts_with(opener) ? text.find('>') : text.npos;
        const auto color =
            end == text.npos ? std::nullopt : ParseColor(text.substr(opener.size(), end - opener.size()));
        // A ninth nested colour does not fit and is left as text too. The caller then takes its
        // '<' as a letter and goes on behind it.
        if (!color || depth_ == colors_.size())
            return false;
        colors_[depth_++] = *color;
        text.remove_prefix(end + 1);
        return true;
    }

    std::optional<Color> Current() const { return depth_ > 0 ? std::optional(colors_[depth_ - 1]) : std::nullopt; }

private:
    std::array<Color, 8> colors_;
    size_t depth_ = 0;
};

struct Line {
    size_t Count = 0;
    /// Without the blanks at its end.
    float Width = 0;
    bool SplitsWord = false;
};

/// Places as many letters along x as fit on one line.
Line FillLine(std::span<Letter> letters, const TextStyle& style, float maxWidth)
{
    Line line;
    std::optional<Line> atLastBlank;
    float pen = 0;
    for (Letter& letter : letters) {
        // The newline is counted so that Build steps over it, but adds no width.
        if (letter.Character == '\n')
            return {line.Count + 1, line.Width};
        const float end = pen + style.Typeface->Advance(letter.Character) * style.Size;
        const bool blank = letter.Character == ' ';
        // Blanks may overhang the edge. The first letter is taken however narrow the line, so
        // Build's loop moves on. With letters and blanks 5 wide and a limit of 22, "ab cd"
        // overflows at d, which would end at 25: the line returned has 3 letters and width 10, and
        // c and d are placed afresh on the next.
        if (!blank && end > maxWidth && line.Count > 0)
            return atLastBlank.value_or(Line{line.Count, line.Width, true});

        letter.Pen.x = pen;
        // Tracking comes after end is taken, so none trails the last letter in Width.
        pen = end + style.Tracking * style.Size;
        ++line.Count;
        if (blank)
            atLastBlank = line;
        else
            line.Width = end;
    }
    return line;
}

} // namespace

void TextLayout::Build(std::string_view text, const TextStyle& style, float maxWidth)
{
    Letters.clear();
    Size = {};
    SplitsWord = false;
    // Without a typeface no letters are made, so the loop below, which needs one, does not run.
    for (Spans spans; style.Typeface && !text.empty();)
        if (!spans.TakeTag(text))
            Letters.push_back({TakeCodePoint(text), {}, spans.Current()});

    const float lineHeight = style.LineHeight * style.Size;
    const float share = FractionOf(style.Horizontal);
    for (std::span rest(Letters); !rest.empty();) {
        const Line line = FillLine(rest, style, maxWidth);
        // Centres the capitals in the line. With a line height of 30 and capitals 16.8 high, the
        // first baseline is at -23.4, leaving 6.6 above and below.
        const float baseline = -Size.y - (lineHeight + style.Typeface->CapHeight() * style.Size) / 2;
        for (Letter& letter : rest.first(line.Count))
            letter.Pen = {letter.Pen.x - line.Width * share, baseline};
        Size = {std::max(Size.x, line.Width), Size.y + lineHeight};
        SplitsWord |= line.SplitsWord;
        rest = rest.subspan(line.Count);
    }

    // Blanks and control characters had to stay until now, because lines are counted off in
    // letters.
    std::erase_if(Letters, [](const Letter& letter) { return letter.Character <= ' '; });
    // Second half of the alignment. Centred lines of 100 and 60 were moved by -50 and -30; adding
    // 50 starts them at 0 and 20.
    for (Letter& letter : Letters)
        letter.Pen.x += Size.x * share;
}

} // namespace engine
