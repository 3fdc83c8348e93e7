/*
 * Counts the wearer's direct hits and, on every interval-th one, deals true damage made of the
 * base plus the lightning charge already on the target. It then adds charge to a surviving target,
 * so later strikes can build on it.
 */
#include "game/effects/onhit/LightningEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/buffs/LightningDebuff.h"
#include "game/combat/skills/SkillRelease.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(LightningEffect)

void LightningEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    // Comes before the parsing because source is moved away here, and the damage is read with the
    // quality of the stored item.
    Begin(body, wearer, std::move(source));
    // The interval's increment is ignored; the damage grows with the item's quality.
    static const Regex pattern(WithNameBoundary(R"(Lightning:(\d+)(?:\([+\-]?\d+\))?:(\d+(?:\([+\-]?\d+\))?))"));
    if (const std::optional<Match> match = pattern.Search(modifiers)) {
        interval = ReadCount((*match)[1], MaxRounds, "Lightning interval");
        baseDamage = ReadCount(ParseValueWithQuality((*match)[2], item), MaxDamage, "Lightning damage");
    }
}

void LightningEffect::OnHit(const SkillRelease& release, Ref<Body> target)
{
    // Splash and thorn hits neither count nor strike.
    if (release.depth > 0 || ++attackCount < interval)
        return;
    attackCount = 0;
    // Read before AddBuff below, so a strike does not count its own charge. With base 5 and a
    // charge of 10 it deals 15; without a charge, 5.
    const Ref<LightningDebuff> charged = target->GetBuff(BuffID::雷电).As<LightningDebuff>();
    const int stacked = charged ? charged->LightningValue() : 0;
    if (const Ref<Character> character = target->character())
        character->GetTrueDamage(owner, BuffID::雷电, static_cast<float>(baseDamage + stacked), 真实伤害类型::雷);
    // The damage above may have killed the target, and only a living one is charged.
    if (target->IsActiveLife())
        target->AddBuff(owner, BuffID::雷电, 1, 0, static_cast<float>(baseDamage), nullptr, true, true, -1, nullptr);
    Log::Info("⚡ 雷击触发：{} 受到 {} 点雷伤（基础{}+叠加{}）", target->BodyName(), baseDamage + stacked, baseDamage,
              stacked);
}

std::optional<EffectValueInfo> LightningEffect::GetValueInfo() const
{
    return EffectValueInfo{"雷击", Format("每{0}次/{1}伤害", interval, baseDamage), Color(0.8f, 0.8f, 0.2f, 1)};
}

} // namespace ringpath::game
