/*
 * Converts instants to and from whole seconds and writes a time span as days, hours and minutes.
 */
#include "framework/text/TimeText.h"

#include "engine/core/Format.h"

namespace ringpath::framework::OtherTool {

int ToTimeSeconds(DateTime dateTime)
{
    return static_cast<int>(dateTime.UnixSeconds());
}

DateTime ToDateTime(int time)
{
    return DateTime::FromUnixSeconds(time);
}

std::string ToTimeSpanString(std::chrono::milliseconds ts)
{
    using namespace std::chrono;
    // Each cast truncates, and each larger unit is subtracted before the next is taken: 26 hours,
    // 5 minutes and 30 seconds become 1 day, 2 hours and 5 minutes.
    const auto days = duration_cast<duration<std::int64_t, std::ratio<86400>>>(ts);
    const auto hours = duration_cast<std::chrono::hours>(ts - days);
    const auto minutes = duration_cast<std::chrono::minutes>(ts - days - hours);
    return Format("{0}天{1:D2}小时{2:D2}分", days.count(), hours.count(), minutes.count());
}

int GetDayOfWeekTto7(DateTime dateTime)
{
    return dateTime.DayOfWeek();
}

} // namespace ringpath::framework::OtherTool
