#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment of the wall clock, to 100 ns, read and written in the local time zone. It starts at the Unix epoch and
/// stays within the years 1 to 9999.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    DateTime() = default;
    static DateTime FromTicks(int64_t sinceEpoch);
    /// By the running engine's clock. Any thread may ask.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    int64_t Ticks() const { return ticks_; }
    /// The local midnight that began this day.
    DateTime Date() const;
    int Hour() const;
    DateTime AddSeconds(double seconds) const;
    /// The same time of day on another date, whatever daylight saving does in between.
    DateTime AddDays(int days) const;
    /// Calendar days from the date of `earlier` to this date.
    int DaysSince(DateTime earlier) const;

    /// Seconds.
    double operator-(DateTime earlier) const { return static_cast<double>(ticks_ - earlier.ticks_) / TicksPerSecond; }
    auto operator<=>(const DateTime&) const = default;

    /// 12/17/2026 4:01:32 PM, whatever the locale.
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);
    /// 2026-12-17T16:01:32.25+01:00. A text without an offset is read as local time.
    std::string ToIso() const;
    static std::optional<DateTime> ParseIso(std::string_view text);

private:
    int64_t ticks_ = 0;
};

} // namespace engine
