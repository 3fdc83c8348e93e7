/*
 * Keeps an instant as one signed count of nanoseconds since 1970 in UTC, and works out calendar
 * fields afresh in local time whenever they are asked for. `WallClock` reads the system clock
 * until `Fix` puts a `SimulatedClock` in the `Store`; from then on `Now` answers from that one and
 * `Advance` moves it.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Store.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace ringpath::engine {
namespace {

constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
constexpr int firstCalendarYear = 1900;

struct SimulatedClock {
    DateTime now;
};

std::tm LocalFields(DateTime instant)
{
    const std::time_t seconds = instant.UnixSeconds();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

} // namespace

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    // The largest whole number of seconds whose nanoseconds still fit, 9,223,372,036. Clamping
    // must come before the multiplication, which would otherwise overflow.
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / nanosecondsPerSecond;
    return FromUnixNanoseconds(std::clamp(seconds, -limit, limit) * nanosecondsPerSecond);
}

DateTime DateTime::FromUnixNanoseconds(std::int64_t nanoseconds)
{
    DateTime instant;
    instant.nanoseconds = nanoseconds;
    return instant;
}

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second)
{
    // `tm` counts months from 0 and years from 1900, so March 2024 is 2 and 124. The -1 lets
    // `mktime` decide whether summer time applies. It also carries excess fields over: month 13
    // becomes January of the next year.
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - firstCalendarYear,
                   .tm_isdst = -1};
    return FromUnixSeconds(std::mktime(&fields));
}

std::int64_t DateTime::UnixSeconds() const
{
    // Rounds down rather than towards zero, so one nanosecond before 1970 is second -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::nanoseconds(nanoseconds)).count();
}

int DateTime::Year() const
{
    return LocalFields(*this).tm_year + firstCalendarYear;
}

int DateTime::Month() const
{
    return LocalFields(*this).tm_mon + 1;
}

int DateTime::Day() const
{
    return LocalFields(*this).tm_mday;
}

int DateTime::DayOfWeek() const
{
    const int sinceSunday = LocalFields(*this).tm_wday;
    return sinceSunday == 0 ? 7 : sinceSunday;
}

int DateTime::WeekOfYear() const
{
    const std::tm fields = LocalFields(*this);
    // Room for the two digits of `%V`, the ISO 8601 week, and the closing null.
    std::array<char, 4> week{};
    std::strftime(week.data(), week.size(), "%V", &fields);
    return std::stoi(week.data());
}

std::string DateTime::ToString(std::string_view pattern) const
{
    const std::tm local = LocalFields(*this);
    const std::pair<std::string_view, int> fields[] = {{"yyyy", local.tm_year + firstCalendarYear},
                                                       {"MM", local.tm_mon + 1},
                                                       {"dd", local.tm_mday},
                                                       {"HH", local.tm_hour},
                                                       {"mm", local.tm_min},
                                                       {"ss", local.tm_sec}};
    std::string text(pattern);
    // The placeholder's length is also the least width, padded with zeros: March under "MM" is
    // "03". What is filled in is a number, so it brings no letters for a later round to match.
    for (const auto& [letters, value] : fields)
        text = Text::Replace(text, letters, fmt::format("{:0{}}", value, letters.size()));
    return text;
}

DateTime WallClock::Now()
{
    if (const auto* simulated = Store::Find<SimulatedClock>())
        return simulated->now;
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixNanoseconds(sinceEpoch.count());
}

void WallClock::Fix(std::int64_t unixSeconds)
{
    Store::Get<SimulatedClock>().now = DateTime::FromUnixSeconds(unixSeconds);
}

void WallClock::Advance(double seconds)
{
    if (auto* simulated = Store::Find<SimulatedClock>()) {
        // Rounds to the nearest nanosecond, so that a step such as 0.016, which binary cannot hold
        // exactly, counts as 16,000,000. A negative step moves the clock back.
        const std::int64_t step = std::llround(seconds * nanosecondsPerSecond);
        simulated->now = DateTime::FromUnixNanoseconds(simulated->now.UnixNanoseconds() + step);
    }
}

} // namespace ringpath::engine
