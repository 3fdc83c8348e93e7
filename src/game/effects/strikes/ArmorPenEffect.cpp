/*
 * Adds armour penetration to the wearer's attacks. Initialize reads the percentage as a fraction
 * and binds to the battle, whose attack event calls OnMakeAttack to change the message in place.
 */
#include "game/effects/strikes/ArmorPenEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "game/combat/Battle.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(ArmorPenEffect)

void ArmorPenEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    static const Regex pattern(WithNameBoundary(R"(ArmorPen:(\d+))"));
    SetOwner(body, wearer, std::move(source));
    // Reads the inherited item and not the source parameter, which has been moved from by now;
    // SetOwner therefore has to come first.
    if (const std::optional<Match> found = pattern.Search(modifiers))
        armorPenPercent = ReadNumber(ParseValueWithQuality((*found)[1], item), 0, 100, 0, "护甲穿透") / 100;
    Log::Info(Format("🗡️ 护甲穿透效果初始化：+{0}%", armorPenPercent * 100));
    BindToOwnerBattle();
}

std::optional<EffectValueInfo> ArmorPenEffect::GetValueInfo() const
{
    return EffectValueInfo{"穿甲", Format("+{0:F0}%", armorPenPercent * 100), Color(0.9f, 0.5f, 0.2f, 1)};
}

void ArmorPenEffect::OnBindBattle(Battle& battle)
{
    battle.uOnMakeAttack.Add(this, &ArmorPenEffect::OnMakeAttack);
}

void ArmorPenEffect::OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& hit, Ref<SkillRelease> sender,
                                  Ref<Character>)
{
    // Attacks by other bodies are left alone. The share is added and not assigned, so it joins
    // what the message already carries: 0.1 with ArmorPen:5 becomes 0.15.
    if (hit && sender && sender->fromBody == owner)
        hit->armorPenetration += armorPenPercent;
}

} // namespace ringpath::game
