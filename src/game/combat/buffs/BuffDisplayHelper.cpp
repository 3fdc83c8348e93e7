/*
 * Builds display strings from plain values and keeps no state. Labels for kinds come from a fixed
 * table, labels for free text are cut from the description, and the remaining methods put numbers
 * into fixed patterns.
 */
#include "game/combat/buffs/BuffDisplayHelper.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"

#include <utility>

namespace ringpath::game {
namespace {

constexpr std::pair<BuffID, std::string_view> shortNames[] = {
    {BuffID::中毒, "中毒"},     {BuffID::食物增益, "食物"}, {BuffID::鹿灵轻盈, "轻盈"}, {BuffID::点燃, "点燃"},
    {BuffID::减速, "减速"},     {BuffID::加速, "加速"},     {BuffID::虚弱, "虚弱"},     {BuffID::亡灵刺骨, "穿透"},
    {BuffID::护甲穿透, "穿甲"}, {BuffID::防御加成, "防御"}, {BuffID::流血, "流血"},     {BuffID::冰冻, "冰冻"},
    {BuffID::眩晕, "眩晕"},     {BuffID::破甲, "破甲"},     {BuffID::超重, "超重"},
};

} // namespace

std::string BuffDisplayHelper::GetShortName(BuffID buffID)
{
    for (const auto& [id, name] : shortNames)
        if (id == buffID)
            return std::string(name);
    // A kind without a table entry, such as `雷电`, shows its enum name.
    return EnumName(buffID);
}

std::string BuffDisplayHelper::ExtractShortName(std::string_view buffDescription)
{
    if (buffDescription.empty())
        return "未知";
    // The space is tried before the bracket: "破甲 -20%防御 (3回合)" gives "破甲". A space at the very
    // start does not count, as the label would be empty, and the bracket is tried next.
    if (const std::size_t space = buffDescription.find(' '); space != std::string_view::npos && space > 0)
        return std::string(buffDescription.substr(0, space));
    if (const std::size_t bracket = buffDescription.find('('); bracket != std::string_view::npos && bracket > 0)
        return Text::Trim(buffDescription.substr(0, bracket));
    // Also reached when the text starts with "(" and has no space.
    return std::string(buffDescription);
}

std::string BuffDisplayHelper::FormatSimple(std::string_view shortName, int remainingRounds)
{
    // With 3 rounds "破甲" becomes "破甲 (3)"; at 0 or less the name stands alone.
    return remainingRounds <= 0 ? std::string(shortName) : Format("{0} ({1})", shortName, remainingRounds);
}

std::string BuffDisplayHelper::FormatShield(float value)
{
    return Format("护盾 ({0:F0})", value);
}

std::string BuffDisplayHelper::FormatBow(int remainingActions, float, bool hasArrow)
{
    // The damage is not shown here; `GetBowDetail` gives it.
    return hasArrow ? Format("弓 ({0})", remainingActions) : "弓 (无箭)";
}

std::string BuffDisplayHelper::GetBowDetail(int remainingActions, float damage, bool hasArrow, int interval)
{
    if (!hasArrow)
        return "无箭矢，无法射击";
    return Format("每{0}次行动自动射箭\n造成 {1:F0} 点伤害\n剩余 {2} 次行动", interval, damage, remainingActions);
}

} // namespace ringpath::game
