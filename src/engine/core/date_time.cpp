/*
 * Converts between ticks, local calendar fields and two text formats. Calendar work goes through
 * Local, which splits a time into fields, and FromLocal, which lets mktime normalise them and pick
 * the daylight saving state; the fraction of a second travels separately, as std::tm has no place
 * for it. Parsing runs a Scanner over the whole text and asks only at the end whether everything
 * matched, so scanned values mean nothing before that check. Results pass through FromTicks, which
 * saturates at the supported range.
 */
#include "engine/core/date_time.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"

#include <ctime>

namespace engine {
namespace {

constexpr int64_t SecondsPerDay = 86'400;
// A day's margin keeps the local year within four digits in every zone.
constexpr int64_t FirstTick = (-62'135'596'800 + SecondsPerDay) * DateTime::TicksPerSecond;
constexpr int64_t LastTick = (253'402'300'799 - SecondsPerDay) * DateTime::TicksPerSecond;

// Never negative, so that times before the epoch round down to their second: tick -1 has the
// fraction 9,999,999 and belongs to second -1, where a plain division would give 0.
int64_t Fraction(DateTime time)
{
    return (time.Ticks() % DateTime::TicksPerSecond + DateTime::TicksPerSecond) % DateTime::TicksPerSecond;
}

std::tm Local(DateTime time)
{
    const std::time_t seconds = (time.Ticks() - Fraction(time)) / DateTime::TicksPerSecond;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

DateTime FromLocal(std::tm fields, int64_t fraction = 0)
{
    // A flag carried over from Local describes the old date; -1 makes mktime work it out for the
    // new one.
    fields.tm_isdst = -1;
    return DateTime::FromTicks(std::mktime(&fields) * DateTime::TicksPerSecond + fraction);
}

/// Reads a text from left to right and remembers whether anything failed to match.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(Trim(text)) {}

    bool Accept(std::string_view word)
    {
        const bool found = rest_.starts_with(word);
        if (found)
            rest_.remove_prefix(word.size());
        return found;
    }

    void Expect(std::string_view word) { failed_ |= !Accept(word); }

    std::optional<int> Digit()
    {
        if (rest_.empty() || rest_.front() < '0' || rest_.front() > '9')
            return std::nullopt;
        const int digit = rest_.front() - '0';
        rest_.remove_prefix(1);
        return digit;
    }

    /// A number within the bounds, and then the given text.
    int Number(int low, int high, std::string_view then = "")
    {
        // Stays -1 without digits, which fails every lower bound used here. The cap at high + 1
        // keeps a long run of digits from overflowing while still counting as too large.
        int value = -1;
        while (const auto digit = Digit())
            value = std::min(std::max(value, 0) * 10 + *digit, high + 1);
        failed_ |= value < low || value > high;
        Expect(then);
        return value;
    }

    bool MatchedAll() const { return !failed_ && rest_.empty(); }

private:
    std::string_view rest_;
    bool failed_ = false;
};

void ScanTimeOfDay(Scanner& scanner, std::tm& fields, int firstHour, int lastHour)
{
    fields.tm_hour = scanner.Number(firstHour, lastHour, ":");
    fields.tm_min = scanner.Number(0, 59, ":");
    fields.tm_sec = scanner.Number(0, 59);
}

// Each digit is worth a tenth of the one before: ".25" gives 2,000,000 + 500,000 ticks. From the
// eighth digit on the place is 0, so finer digits are read but add nothing.
int64_t ScanFraction(Scanner& scanner)
{
    int64_t ticks = 0;
    int64_t place = DateTime::TicksPerSecond;
    if (scanner.Accept("."))
        while (const auto digit = scanner.Digit())
            ticks += *digit * (place /= 10);
    return ticks;
}

/// Seconds east of UTC.
std::optional<int> ScanOffset(Scanner& scanner)
{
    if (scanner.Accept("Z"))
        return 0;
    const int sign = scanner.Accept("+") ? 1 : scanner.Accept("-") ? -1 : 0;
    if (sign == 0)
        return std::nullopt;
    const int hours = scanner.Number(0, 23, ":");
    // The sign covers hours and minutes alike: "-05:30" is -(5 * 60 + 30) * 60 = -19,800.
    return sign * (hours * 60 + scanner.Number(0, 59)) * 60;
}

// timegm rolls an impossible day into the next month, so 30 February comes back with another day.
// It works on a copy and in UTC, leaving the caller's fields and the local zone out of it.
bool DateExists(std::tm fields)
{
    const int day = fields.tm_mday;
    timegm(&fields);
    return fields.tm_mday == day;
}

} // namespace

DateTime DateTime::FromTicks(int64_t sinceEpoch)
{
    DateTime time;
    time.ticks_ = std::clamp(sinceEpoch, FirstTick, LastTick);
    return time;
}

DateTime DateTime::Now()
{
    return Clock::Current().Wall();
}

DateTime DateTime::Date() const
{
    std::tm fields = Local(*this);
    fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
    return FromLocal(fields);
}

int DateTime::Hour() const
{
    return Local(*this).tm_hour;
}

DateTime DateTime::AddSeconds(double seconds) const
{
    // Clamping to the whole range first keeps the product and the sum within 64 bits; an infinite
    // argument ends at the first or last tick. NaN would pass through the clamp, hence the check
    // before it.
    constexpr double allOfTime = static_cast<double>(LastTick - FirstTick) / TicksPerSecond;
    if (std::isnan(seconds))
        return *this;
    return FromTicks(ticks_ + std::llround(std::clamp(seconds, -allOfTime, allOfTime) * TicksPerSecond));
}

DateTime DateTime::AddDays(int days) const
{
    // More days than the range holds, yet small enough that tm_mday cannot overflow. mktime
    // carries the excess: 31 January plus one is day 32, which becomes 1 February.
    constexpr int allOfTime = 10'000 * 366;
    std::tm fields = Local(*this);
    fields.tm_mday += std::clamp(days, -allOfTime, allOfTime);
    return FromLocal(fields, Fraction(*this));
}

int DateTime::DaysSince(DateTime earlier) const
{
    // Midnights can lie 23 or 25 hours apart when the clocks change; 82,800 / 86,400 = 0.96 still
    // rounds to one day.
    return ToInt(std::round((Date() - earlier.Date()) / SecondsPerDay));
}

std::string DateTime::ToString() const
{
    const std::tm t = Local(*this);
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900,
                       (t.tm_hour + 11) % 12 + 1, t.tm_min, t.tm_sec, t.tm_hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    Scanner scanner(text);
    std::tm fields{};
    fields.tm_mon = scanner.Number(1, 12, "/") - 1;
    fields.tm_mday = scanner.Number(1, 31, "/");
    fields.tm_year = scanner.Number(1, 9999, " ") - 1900;
    ScanTimeOfDay(scanner, fields, 1, 12);
    // Twelve counts as zero, so 12 AM becomes hour 0 and 12 PM hour 12.
    fields.tm_hour %= 12;
    if (scanner.Accept(" PM"))
        fields.tm_hour += 12;
    else
        scanner.Expect(" AM");
    return scanner.MatchedAll() && DateExists(fields) ? std::optional(FromLocal(fields)) : std::nullopt;
}

std::string DateTime::ToIso() const
{
    const std::tm t = Local(*this);
    std::string fraction = fmt::format(".{:07}", Fraction(*this));
    // ".2500000" shrinks to ".25". For ".0000000" nothing is found, npos + 1 wraps to 0 and the
    // whole text goes, point included.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    const long minutes = std::abs(t.tm_gmtoff) / 60;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec, fraction, t.tm_gmtoff < 0 ? '-' : '+', minutes / 60,
                       minutes % 60);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    Scanner scanner(text);
    std::tm fields{};
    fields.tm_year = scanner.Number(1, 9999, "-") - 1900;
    fields.tm_mon = scanner.Number(1, 12, "-") - 1;
    fields.tm_mday = scanner.Number(1, 31, "T");
    ScanTimeOfDay(scanner, fields, 0, 23);
    const int64_t fraction = ScanFraction(scanner);
    const std::optional<int> offset = ScanOffset(scanner);
    if (!scanner.MatchedAll() || !DateExists(fields))
        return std::nullopt;
    // With an offset the fields are taken as UTC and then shifted: 16:01 at +01:00 is 15:01 UTC.
    return offset ? FromTicks((timegm(&fields) - *offset) * TicksPerSecond + fraction) : FromLocal(fields, fraction);
}

} // namespace engine
