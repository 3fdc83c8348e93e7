/*
 * Gives the wearer's hits a chance to trigger another action with the same skill on the same
 * target. Initialize checks the modifiers against the pattern, cuts out the value text and turns
 * it into a chance, then binds to the battle. For each attack, OnMakeAttack leaves the eligibility
 * test and the launch to the shared extra-hit helpers and makes only the roll itself.
 */
#include "game/effects/hits/ComboEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Regex.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/effects/hits/ExtraHits.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(ComboEffect)

namespace {

const Regex& Pattern()
{
    static const Regex pattern(
        EquipmentEffect::WithNameBoundary(R"((?:ComboAttack|Combo):[+]?(\d+)(?:\([+\-]?\d+\))?(?:@(\d+))?)"));
    return pattern;
}

/// The entry's value text: after its name, up to the "@" of the unused damage share, without leading signs.
std::string_view ValueText(std::string_view modifiers)
{
    std::string_view entry = EquipmentEffect::Entry(modifiers, "ComboAttack");
    // The length of "ComboAttack:", and 6 below that of "Combo:". The longer name is tried first.
    std::size_t prefix = 12;
    if (entry.empty()) {
        entry = EquipmentEffect::Entry(modifiers, "Combo");
        prefix = 6;
    }
    if (entry.size() <= prefix)
        return {};
    // Without an "@", find returns npos and substr takes the rest of the entry.
    // "ComboAttack:+25@3" is cut to "+25", and the loop below leaves "25".
    std::string_view value = entry.substr(prefix, entry.find('@') - prefix);
    while (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    return value;
}

} // namespace

// Hides the base's reader of the same name and hands it the whole match, so an increment in
// parentheses stays attached. Text without a digit gives 0.
float ComboEffect::ParseValueWithQuality(std::string_view valueStr, const ItemInstance* item)
{
    static const Regex valuePattern(R"((\d+)(?:\(([+\-]?\d+)\))?)");
    const std::optional<Match> found = valuePattern.Search(valueStr);
    return found ? EquipmentEffect::ParseValueWithQuality(found->Value(), item) : 0;
}

void ComboEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, std::move(source));
    // Modifiers that do not match leave the chance at 0, but the effect is still bound to the
    // battle.
    if (Pattern().IsMatch(modifiers)) {
        const std::string_view value = ValueText(modifiers);
        comboChance = ReadNumber(ParseValueWithQuality(value, item.get()), 0, 100, 0, "连击概率") / 100;
        Log::Info(Format("🔧 [ComboEffect] 解析连击概率: {0}% (原始: {1})", comboChance * 100, value));
    }
    BindToOwnerBattle();
}

std::optional<EffectValueInfo> ComboEffect::GetValueInfo() const
{
    return EffectValueInfo{"连击", Format("{0:F0}%", comboChance * 100), Color(1, 0.8f, 0.2f, 1)};
}

void ComboEffect::OnBindBattle(Battle& battle)
{
    battle.mOnMakeAttack.Add(this, &ComboEffect::OnMakeAttack);
}

void ComboEffect::OnMakeAttack(Ref<SkillRelease> sender, Ref<Body> target, const std::shared_ptr<AttackDamageMessage>&)
{
    // Rolls only for hits that may start a combo. As the comparison is >=, a chance of 0 turns
    // down a draw of exactly 0 as well.
    if (!owner || !extrahits::MayStartCombo(*owner, sender.Get(), target.Get()) || Rng::Value() >= comboChance)
        return;
    extrahits::StartCombo(owner, *sender, target, "连击!", Color(1, 235 / 255.0f, 4 / 255.0f, 1),
                          "⚔️ 连击触发：再次攻击 ");
}

} // namespace ringpath::game
