#pragma once

#include "engine/core/DateTime.h"

#include <chrono>
#include <string>

// Instants as counts of seconds, and spans and weekdays as the player reads them.
namespace ringpath::framework::OtherTool {

/// Seconds since the start of 1970 in UTC, cut to 32 bits: instants after January 2038 do not fit.
int ToTimeSeconds(DateTime dateTime);
DateTime ToDateTime(int time);
/// Whole days, then hours and minutes of two digits each, as 1天02小时05分. Seconds are dropped.
std::string ToTimeSpanString(std::chrono::milliseconds ts);
/// From Monday, 1, to Sunday, 7.
int GetDayOfWeekTto7(DateTime dateTime);

} // namespace ringpath::framework::OtherTool
