/*
 * Fills numbered places in a text in one pass from left to right, and drops the final "s" of the
 * word right after a place filled with "1". Inserted values are not scanned again, so a value that
 * holds "{0}" itself comes out unchanged. Braces that form no valid place are copied like other
 * characters.
 */
#include "menus/text_places.h"

namespace larkwing {
namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// After a count of one, the plural noun that follows it loses its "s": "1 airships" reads "1 airship". Short words
/// ("is", "has") and those in "ss" are not nouns' plurals.
size_t SingularEnd(std::string_view text, size_t from)
{
    if (from >= text.size() || text[from] != ' ')
        return std::string_view::npos;
    size_t end = from + 1;
    while (end < text.size() && IsLetter(text[end]))
        ++end;
    const size_t length = end - from - 1;
    if (length < 4 || (text[end - 1] != 's' && text[end - 1] != 'S') || text[end - 2] == 's' || text[end - 2] == 'S')
        return std::string_view::npos;
    return end - 1;
}

} // namespace

std::string FillPlaces(std::string_view text, const std::vector<std::string>& values)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const size_t close = text.find('}', i);
            // Two digits at most fit between the braces, which keeps the index small; "{}" and
            // longer runs go to the plain copy below.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    digits = digits && text[k] >= '0' && text[k] <= '9';
                    index = index * 10 + static_cast<size_t>(text[k] - '0');
                }
                if (digits && index < values.size()) {
                    out += values[index];
                    i = close;
                    if (const size_t s = values[index] == "1" ? SingularEnd(text, close + 1) : std::string_view::npos;
                        s != std::string_view::npos) {
                        // With "{0} airships" and the value "1", close is 2 and s is 11: "
                        // airship" is copied and the loop resumes after the "s".
                        out += text.substr(close + 1, s - close - 1);
                        i = s;
                    }
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace larkwing
