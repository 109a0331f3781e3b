/*
 * Formats floats for the Writer and fills the Reader's simple fields. Each Take assigns only when
 * the value has the expected type, so a field otherwise keeps what it held. Floats saturate in
 * both directions through ToFloat.
 */
#include "engine/core/json.h"

#include <charconv>

namespace engine::Json::detail {
namespace {

constexpr double LargestFloat = std::numeric_limits<float>::max();

float ToFloat(double value)
{
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -LargestFloat, LargestFloat));
}

/// As the reader does it, by way of a double.
bool ReadsBack(std::string_view text, float value)
{
    double parsed = 0;
    std::from_chars(text.begin(), text.end(), parsed);
    return ToFloat(parsed) == value;
}

} // namespace

void Writer::Put(float value)
{
    value = ToFloat(value); // JSON has no infinity or NaN
    std::string text = form_ == Form::Filled ? fmt::format("{}", value) : fmt::format("{:.7G}", value);
    // Seven digits turn 16777216 into 1.677722E+07, which reads back as 16777220; nine digits tell
    // any two floats apart.
    if (!ReadsBack(text, value))
        text = fmt::format("{:.9G}", value);
    if (form_ == Form::Nullable && text.find_first_of(".E") == text.npos)
        text += ".0";
    Text += text;
}

void Writer::Separate()
{
    // The last character tells whether this is the first element. The opening bracket must already
    // be written, as back() needs a text that is not empty.
    if (Text.back() != '[' && Text.back() != '{')
        Text += ',';
}

void Reader::Take(const Value& value, bool& field)
{
    if (const bool* flag = Expect<bool>(value))
        field = *flag;
}

void Reader::Take(const Value& value, int& field)
{
    if (const double* number = Expect<double>(value))
        field = ToInt(*number);
}

void Reader::Take(const Value& value, float& field)
{
    if (const double* number = Expect<double>(value))
        field = ToFloat(*number);
}

void Reader::Take(const Value& value, std::string& field)
{
    if (const std::string* text = Expect<std::string>(value))
        field = *text;
}

void Reader::Take(const Value& value, DateTime& field)
{
    const std::string* text = Expect<std::string>(value);
    if (!text)
        return;
    // A string that is no valid date counts as a mismatch too.
    if (const auto time = DateTime::ParseIso(*text))
        field = *time;
    else
        NoteMismatch();
}

void Reader::NoteMismatch()
{
    // Later mismatches must not replace the first.
    if (!Mismatch)
        Mismatch = name_;
}

} // namespace engine::Json::detail
