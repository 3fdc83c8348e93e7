/*
 * Checks local date fields and their text, week numbers, and a wall clock that can be fixed and
 * advanced. The time zone belongs to the whole process, so the fixture sets it before each test,
 * then puts the old one back and clears the store.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Store.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace ringpath {
namespace {

/// Runs eight hours east of Greenwich.
struct DateTimeTest : testing::Test {
    DateTimeTest()
    {
        // The value is copied because setenv may invalidate the pointer from getenv. If TZ was not
        // set, ownZone stays empty and the destructor unsets the variable again.
        if (const char* zone = std::getenv("TZ"))
            ownZone = zone;
        // POSIX counts the offset westward, so the minus means ahead of UTC.
        setenv("TZ", "CST-8", 1);
        tzset();
    }

    ~DateTimeTest() override
    {
        ownZone ? setenv("TZ", ownZone->c_str(), 1) : unsetenv("TZ");
        tzset();
        Store::Clear();
    }

    std::optional<std::string> ownZone;
};

TEST_F(DateTimeTest, FieldsAndTextAreLocal)
{
    // In UTC this is 22:13:20 on 14 November, so a missing zone shift would show in the day as
    // well as in the hour.
    const DateTime instant = DateTime::FromUnixSeconds(1'700'000'000);
    struct Case {
        const char* format;
        const char* text;
    };
    for (auto [format, text] : {Case{"yyyyMMdd_HHmmss", "20231115_061320"},
                                {"yyyyMMdd", "20231115"},
                                {"yyyy/MM/dd HH:mm", "2023/11/15 06:13"},
                                {"yyyy-MM-dd HH:mm", "2023-11-15 06:13"},
                                {"MM/dd HH:mm:ss", "11/15 06:13:20"}})
        EXPECT_EQ(instant.ToString(format), text) << format;
    EXPECT_EQ(instant, DateTime::FromLocal(2023, 11, 15, 6, 13, 20));
    EXPECT_EQ(std::tuple(instant.Year(), instant.Month(), instant.Day()), std::tuple(2023, 11, 15));
}

TEST_F(DateTimeTest, TheFirstWeekIsTheFirstWithFourDays)
{
    EXPECT_EQ(DateTime::FromLocal(2021, 1, 3).DayOfWeek(), 7);
    // 2021 began on a Friday, which leaves its first week three days, so they count as week 53 of
    // 2020. 2026 began on a Thursday, which gives four days and so week 1.
    EXPECT_EQ(DateTime::FromLocal(2021, 1, 3).WeekOfYear(), 53);
    EXPECT_EQ(DateTime::FromLocal(2021, 1, 4).WeekOfYear(), 1);
    EXPECT_EQ(DateTime::FromLocal(2026, 1, 1).WeekOfYear(), 1);
}

TEST_F(DateTimeTest, OnlyAFixedClockCanBeAdvanced)
{
    WallClock::Advance(1e6);
    EXPECT_LE(std::abs(WallClock::UnixSeconds() - std::time(nullptr)), 60);

    WallClock::Fix(1000);
    WallClock::Advance(0.75);
    // The clock stands at 1000.75 and reads 1000. The fraction is kept, so the next step reaches
    // 1001.5 and reads 1001.
    EXPECT_EQ(WallClock::UnixSeconds(), 1000);
    WallClock::Advance(0.75);
    EXPECT_EQ(WallClock::UnixSeconds(), 1001);
}

} // namespace
} // namespace ringpath
