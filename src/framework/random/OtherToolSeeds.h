#pragma once

#include "engine/core/DateTime.h"

#include <string_view>

// Seeds that stay the same for a whole day or week, so that what a key offers changes only then. They hash text
// with the engine's stable hash, so every device agrees.
namespace ringpath::framework::OtherTool {

/// Of the key and the date's local year, month and day.
int GetDailyRandomSeed(const DateTime& dateTime, std::string_view key);
/// Of the key, the date's calendar year and its week, which begins on Monday; the first week of a year has four or
/// more of its days.
int GetWeeklyRandomSeed(const DateTime& dateTime, std::string_view key);

/// The first draw, in [minInclusive, maxInclusive], of a generator seeded for that day.
int GetDailyRandomSeed(const DateTime& dateTime, std::string_view key, int minInclusive, int maxInclusive);
/// The same for that week.
int GetWeeklyRandom(const DateTime& dateTime, std::string_view key, int minInclusive, int maxInclusive);

} // namespace ringpath::framework::OtherTool
