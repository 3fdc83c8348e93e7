/*
 * Builds a text from a key and a date, hashes it into a seed and, for the ranged functions, takes
 * one draw from it. No state is kept between calls.
 */
#include "framework/random/OtherToolSeeds.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "framework/random/OtherToolPicks.h"

namespace ringpath::framework::OtherTool {
namespace {

int FirstDraw(int seed, int minInclusive, int maxInclusive)
{
    // A new generator for each call makes the result independent of earlier draws.
    Random random(seed);
    return detail::NextInclusive(random, minInclusive, maxInclusive);
}

} // namespace

int GetDailyRandomSeed(const DateTime& dateTime, std::string_view key)
{
    // The separators keep dates apart: without them January 11 and November 1 would both end in
    // 111.
    return Text::StableHash(Format("{0}_{1}_{2}_{3}", key, dateTime.Year(), dateTime.Month(), dateTime.Day()));
}

int GetWeeklyRandomSeed(const DateTime& dateTime, std::string_view key)
{
    return Text::StableHash(Format("{0}_{1}_{2}", key, dateTime.Year(), dateTime.WeekOfYear()));
}

int GetDailyRandomSeed(const DateTime& dateTime, std::string_view key, int minInclusive, int maxInclusive)
{
    return FirstDraw(GetDailyRandomSeed(dateTime, key), minInclusive, maxInclusive);
}

int GetWeeklyRandom(const DateTime& dateTime, std::string_view key, int minInclusive, int maxInclusive)
{
    return FirstDraw(GetWeeklyRandomSeed(dateTime, key), minInclusive, maxInclusive);
}

} // namespace ringpath::framework::OtherTool
