/*
 * Three independent item buffs: one counts attacks, one watches health and one converts a
 * property. Each has a Parse for its modifier text and two Initialize overloads, where the text
 * overload parses and hands plain numbers to the other. The first two act on battle events, while
 * the converter polls its source property in OnUpdate. Stat bonuses are added and removed under a
 * key, so the removal must use the same property and key as the addition.
 */
#include "game/effects/itembuffs/ItemStatBuffs.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/items/ItemInstance.h"

#include <cmath>

namespace ringpath::game {
namespace {

// Empty text, no match and a number that ParseInt rejects all give nullopt, so callers cannot tell
// them apart.
std::optional<int> FirstWholeNumber(const Regex& pattern, std::string_view modifiers)
{
    if (modifiers.empty())
        return std::nullopt;
    const std::optional<Match> match = pattern.Search(modifiers);
    return match ? ParseInt((*match)[1]) : std::nullopt;
}

std::optional<PropertyType> PropertyNamedIgnoringCase(std::string_view name)
{
    for (const PropertyType type : EnumValues<PropertyType>())
        if (Text::EqualsIgnoreCase(EnumName(type), name))
            return type;
    return std::nullopt;
}

} // namespace

std::optional<int> CritEveryNBuff::Parse(std::string_view modifiers)
{
    static const Regex pattern(WithNameBoundary(R"(CritEveryN:\+(\d+))"));
    return FirstWholeNumber(pattern, modifiers);
}

void CritEveryNBuff::Initialize(Ref<Body> body, int every)
{
    SetOwner(body, nullptr, nullptr);
    interval = every;
    attackCount = 0;
    BindToOwnerBattle();
}

void CritEveryNBuff::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    // The numeric overload sets the owner with no hero or item, so the second SetOwner has to come
    // after it to put both in place.
    Initialize(body, Parse(modifiers).value_or(0));
    SetOwner(body, wearer, std::move(source));
}

void CritEveryNBuff::OnBindBattle(Battle& battle)
{
    battle.uOnMakeAttack.Add(this, &CritEveryNBuff::HearAttack);
}

void CritEveryNBuff::HearAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> release,
                                Ref<Character>)
{
    if (!message || !release || release->fromBody != owner)
        return;
    // With an interval of 3, the first two attacks raise the count to 1 and 2 and return; the
    // third reaches 3, becomes critical and sets the count back to 0.
    if (++attackCount < interval)
        return;
    message->isCrit = true;
    attackCount = 0;
    Log::Info("🐐 野山羊角头盔效果触发：必定暴击！");
}

std::optional<int> LowHpAttackBuff::Parse(std::string_view modifiers)
{
    static const Regex pattern(WithNameBoundary(R"(LowHpAttack:\+(\d+))"));
    return FirstWholeNumber(pattern, modifiers);
}

void LowHpAttackBuff::Initialize(Ref<Body> body, int bonus)
{
    SetOwner(body, nullptr, nullptr);
    attackBonus = bonus;
    isActive = false;
    BindToOwnerBattle();
    // An owner that is already below half health gets the bonus now, without waiting for a damage
    // event.
    Check();
}

void LowHpAttackBuff::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    Initialize(body, Parse(modifiers).value_or(0));
    SetOwner(body, wearer, std::move(source));
}

void LowHpAttackBuff::OnBindBattle(Battle& battle)
{
    battle.mOnGetDamage.Add(this, &LowHpAttackBuff::HearDamage);
}

void LowHpAttackBuff::HearDamage(Ref<Character>, Ref<Character>, const std::shared_ptr<AttackDamageMessage>&)
{
    // The arguments are ignored because Check reads the owner's health itself. Healing does not
    // come through this listener, so a bonus may outlast the recovery until the next damage event.
    Check();
}

void LowHpAttackBuff::Check()
{
    const CharacterData* data = OwnerData();
    if (!data)
        return;
    const float ratio = data->Health() / data->MaxHealth();
    // The flag lets the bonus be added once per drop below half. With a maximum of 100, health 49
    // turns it on and exactly 50 turns it off. The negated test below also removes it when the
    // ratio is not a number.
    if (ratio < 0.5f && !isActive) {
        AddStat(PropertyType::Attack, BuffKey, Vector2(static_cast<float>(attackBonus), 0));
        isActive = true;
        Log::Info("🐑 无辜羊手套效果激活：攻击力+{}", attackBonus);
    } else if (!(ratio < 0.5f) && isActive) {
        RemoveStat(PropertyType::Attack, BuffKey);
        isActive = false;
    }
}

std::optional<StatConvertBuff::StatConvertData> StatConvertBuff::Parse(std::string_view modifiers,
                                                                       BlueprintQuality quality)
{
    static const Regex pattern(
        WithNameBoundary(R"(StatConvert:(\w+):(\w+):(\d+(?:\.\d+)?)(?:\(([+\-]?\d+(?:\.\d+)?)\))?)"));
    if (modifiers.empty())
        return std::nullopt;
    const std::optional<Match> match = pattern.Search(modifiers);
    if (!match)
        return std::nullopt;
    const std::optional<PropertyType> source = PropertyNamedIgnoringCase((*match)[1]);
    const std::optional<PropertyType> target = PropertyNamedIgnoringCase((*match)[2]);
    if (!source || !target)
        return std::nullopt;
    const float base = ParseFloat((*match)[3]).value_or(1);
    const float growth = (*match)[4].empty() ? 0 : ParseFloat((*match)[4]).value_or(0);
    // The growth is multiplied by the quality's numeric value: 10(-2) at value 3 gives 10 - 6 = 4.
    // The floor of 1 keeps a negative growth from producing a zero or negative divisor for
    // Recompute.
    return StatConvertData{*source, *target, std::max(base + growth * static_cast<float>(quality), 1.0f)};
}

void StatConvertBuff::Initialize(Ref<Body> body, PropertyType source, PropertyType target, float ratio)
{
    SetOwner(body, nullptr, nullptr);
    sourceProperty = source;
    targetProperty = target;
    convertRatio = ratio;
    buffKey = fmt::format("StatConvert_{}To{}", EnumName(source), EnumName(target));
    // If the owner has no data yet, Recompute returns early and this value stays, so a later
    // OnUpdate sees even a source of 0 as changed.
    lastSourceValue = -1;
    Recompute();
}

void StatConvertBuff::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    const std::optional<StatConvertData> parsed = Parse(modifiers, source ? source->quality : BlueprintQuality::Normal);
    const StatConvertData data = parsed.value_or(StatConvertData{});
    Initialize(body, data.SourceProperty, data.TargetProperty, data.ConvertRatio);
    SetOwner(body, wearer, std::move(source));
}

void StatConvertBuff::Recompute()
{
    CharacterData* data = OwnerData();
    if (!data)
        return;
    const float value = data->Find(sourceProperty) ? data->Find(sourceProperty)->Value() : 0;
    lastSourceValue = value;
    // Removed before the new bonus is known, because a bonus of 0 or less adds nothing and the old
    // one must not remain. A source of 25 at ratio 10 gives 2.
    RemoveStat(targetProperty, buffKey);
    const int bonus = static_cast<int>(std::floor(value / convertRatio));
    if (bonus > 0)
        AddStat(targetProperty, buffKey, Vector2(static_cast<float>(bonus), 0));
}

void StatConvertBuff::OnUpdate()
{
    const CharacterData* data = OwnerData();
    if (!data)
        return;
    const float value = data->Find(sourceProperty) ? data->Find(sourceProperty)->Value() : 0;
    // The tolerance is relative to the larger value, so at 1000 a difference up to about 0.001
    // counts as rounding. When both are 0 the strict comparison is false and nothing is
    // recomputed.
    const float scale = std::max(std::abs(value), std::abs(lastSourceValue));
    if (std::abs(value - lastSourceValue) > scale * 1e-6f)
        Recompute();
}

RINGPATH_REGISTER(CritEveryNBuff)
RINGPATH_REGISTER(LowHpAttackBuff)
RINGPATH_REGISTER(StatConvertBuff)

} // namespace ringpath::game
