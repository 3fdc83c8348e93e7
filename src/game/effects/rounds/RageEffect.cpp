/*
 * Builds up an attack bonus, one stack per action of the wearer. OnOwnerAction raises the stack
 * count and writes the new total, while OnBattleStart clears count, stat and label for the next
 * battle. All of them use the one BuffKey.
 */
#include "game/effects/rounds/RageEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Regex.h"
#include "game/effects/hits/ComboEffect.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(RageEffect)

float RageEffect::ParseValueWithQuality(std::string_view valueStr, const ItemInstance* item)
{
    // The same reading of "N(+G)" as the combo chance's.
    return ComboEffect::ParseValueWithQuality(valueStr, item);
}

void RageEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, std::move(source));
    // The rage's own entry, so that the numbers of other entries are never read as its percentage.
    const std::vector<std::string_view> values = EntryValues(Entry(modifiers, "Rage"));
    // Only the first value of the entry counts; "Rage:5" gives 0.05 per stack.
    if (!values.empty())
        stackPercent = ReadNumber(ParseValueWithQuality(values.front(), item.get()), 0, 1000, 0, "狂怒加成") / 100;
    ListenToOwnerActions();
    ListenToBattleStart();
}

std::optional<EffectValueInfo> RageEffect::GetValueInfo() const
{
    // Before the first stack this shows the gain per round, afterwards the current total: 3 stacks
    // of 0.05 read "+15%(3/10层)".
    const std::string value =
        stacks <= 0 ? Format("+{0:F0}%/回合(最大{1}层)", stackPercent * 100, MaxStacks)
                    : Format("+{0:F0}%({1}/{2}层)", stackPercent * static_cast<float>(stacks) * 100, stacks, MaxStacks);
    return EffectValueInfo{"狂怒", value, Color(1, 0.4f, 0.1f, 1)};
}

void RageEffect::OnBattleStart()
{
    stacks = 0;
    RemoveStat(PropertyType::Attack, BuffKey);
    HideLabel(BuffKey);
}

void RageEffect::OnOwnerAction()
{
    if (!OwnerData() || stacks >= MaxStacks)
        return;
    ++stacks;
    const float bonus = stackPercent * static_cast<float>(stacks);
    // The total is passed, not the step, in the percentage component: 0.15 at 3 stacks of 0.05,
    // and 0.5 at the cap of 10.
    AddStat(PropertyType::Attack, BuffKey, Vector2(0, bonus));
    ShowLabel(BuffKey, Format("狂怒 攻击+{0:F0}%({1}/{2}层)", bonus * 100, stacks, MaxStacks));
}

} // namespace ringpath::game
