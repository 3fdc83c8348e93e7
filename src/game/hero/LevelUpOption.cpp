/*
 * Works out the size and text of a level-up offer from its type and quality. A table gives each
 * type its step and title pattern, and the quality multiplies the step.
 */
#include "game/hero/LevelUpOption.h"

#include "engine/core/Format.h"

#include <array>

namespace ringpath::game {
namespace {

struct TypeRow {
    int step;
    const char* title;
};

// Indexed by the type's value.
constexpr std::array<TypeRow, 9> rows{{
    {1, "攻击 +{0:0}"},
    {1, "防御 +{0:0}"},
    {8, "最大生命 +{0:0}"},
    {1, "攻速 +{0:0}"},
    {2, "背包格 +{0:0}"},
    {1, "战斗结束回复 +{0:0}"},
    {2, "暴击率 +{0:0}%"},
    {8, "暴击伤害 +{0:0}%"},
    {1, "运气 +{0:0}%\n<size=70%>（优质装备的掉落概率更高）</size>"},
}};

const TypeRow* RowOf(LevelUpOptionType type)
{
    // A negative value wraps to a huge unsigned index, so the single bound check rejects it as
    // well.
    const auto index = static_cast<std::size_t>(type);
    return index < rows.size() ? &rows[index] : nullptr;
}

} // namespace

int LevelUpOption::GetMultiplier() const
{
    switch (quality) {
    case LevelUpQuality::Blue: return 1;
    case LevelUpQuality::Yellow: return 2;
    case LevelUpQuality::Red: return 3;
    }
    return 1;
}

int LevelUpOption::GetGain() const
{
    const TypeRow* row = RowOf(type);
    // A red `MaxHealth` offer gives 8 * 3 = 24, which `GetTitle` puts into the row's pattern as
    // "最大生命 +24". A type outside the table gains 0 and has an empty title.
    return row ? row->step * GetMultiplier() : 0;
}

std::string LevelUpOption::GetTitle() const
{
    const TypeRow* row = RowOf(type);
    return row ? Format(row->title, GetGain()) : std::string{};
}

std::string LevelUpOption::GetQualityName() const
{
    switch (quality) {
    case LevelUpQuality::Blue: return "普通";
    case LevelUpQuality::Yellow: return "稀有";
    case LevelUpQuality::Red: return "传说";
    }
    return {};
}

std::string LevelUpOption::GetDescription() const
{
    return GetTitle() + "\n(" + GetQualityName() + ")";
}

} // namespace ringpath::game
