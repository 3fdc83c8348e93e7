#pragma once

#include "engine/core/Namespace.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace ringpath::engine {

/// An instant between the years 1678 and 2261. Its calendar fields and its text are in the device's time zone.
class DateTime {
public:
    /// The start of 1970 in UTC.
    DateTime() = default;
    /// An instant out of range gives the nearest one.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixNanoseconds(std::int64_t nanoseconds);
    static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    std::int64_t UnixSeconds() const;
    std::int64_t UnixNanoseconds() const { return nanoseconds; }

    int Year() const;
    int Month() const;
    int Day() const;
    /// From Monday, 1, to Sunday, 7.
    int DayOfWeek() const;
    /// Weeks begin on Monday, and the first of a year is the first with four days in it.
    int WeekOfYear() const;

    /// Fills in yyyy, MM, dd, HH, mm and ss, and keeps the rest of the pattern as it is.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    friend auto operator<=>(DateTime, DateTime) = default;

private:
    std::int64_t nanoseconds = 0;
};

/// The time of day: the device's, unless it has been fixed for a repeatable run.
class WallClock {
public:
    static DateTime Now();
    static std::int64_t UnixSeconds() { return Now().UnixSeconds(); }

    /// From now on the clock is simulated, and moves only by `Advance`.
    static void Fix(std::int64_t unixSeconds);
    /// Has no effect on the real clock.
    static void Advance(double seconds);
};

} // namespace ringpath::engine
