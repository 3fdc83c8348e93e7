/*
 * Passes part of a hit's final damage on to one further enemy. Initialize reads the chance and the
 * share and binds to the battle's attack event, which then calls OnAttack for attacks made.
 * OnAttack filters for the wearer's own hits, rolls the chance and deals the damage straight to
 * the next target's character, without releasing a skill.
 */
#include "game/effects/hits/BounceEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Regex.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/effects/hits/ExtraHits.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(BounceEffect)

void BounceEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr)
{
    // Increments in parentheses are matched but not captured, so "Bounce:30(+5):50" still reads as
    // 30 and 50, stored as 0.3 and 0.5.
    static const Regex pattern(WithNameBoundary(R"(Bounce:(\d+)(?:\(\+\d+\))?:(\d+)(?:\(\+\d+\))?)"));
    SetOwner(body, wearer, nullptr);
    if (const std::optional<Match> found = pattern.Search(modifiers)) {
        bounceChance = ReadNumber(ParseValueWithQuality((*found)[1], item), 0, 100, 0, "弹射概率") / 100;
        bouncePercent = ReadNumber(ParseValueWithQuality((*found)[2], item), 0, 1000, 0, "弹射伤害") / 100;
    }
    BindToOwnerBattle();
    if (owner)
        ShowLabel(LabelKey, Format("弹射 {0:F0}%概率{1:F0}%伤害", bounceChance * 100, bouncePercent * 100));
}

std::optional<EffectValueInfo> BounceEffect::GetValueInfo() const
{
    return EffectValueInfo{"弹射", Format("{0:F0}%/{1:F0}%伤害", bounceChance * 100, bouncePercent * 100),
                           Color(0.6f, 0.8f, 1, 1)};
}

void BounceEffect::OnBindBattle(Battle& battle)
{
    battle.mOnMakeAttack.Add(this, &BounceEffect::OnAttack);
}

void BounceEffect::OnAttack(Ref<SkillRelease> sender, Ref<Body> target, const std::shared_ptr<AttackDamageMessage>& hit)
{
    // The roll stands last, so hits that fail an earlier test use up no random number.
    if (!sender || !owner || !(sender->fromBody == owner) || !hit || Rng::Value() > bounceChance)
        return;
    const std::vector<Ref<Body>> others = extrahits::OtherLivingEnemies(*owner, target.Get());
    if (others.empty())
        return;
    // The choice is not random: it is the first remaining enemy in the battle's order.
    const Ref<Body> next = others.front();
    // The share is taken from the final damage of the hit, so 80 at 50% passes on 40.
    const float damage = hit->finalDamage * bouncePercent;
    next->character()->GetTrueDamage(owner, BuffID::none, damage, 真实伤害类型::普通伤害);
    Log::Info(Format("🎯 弹射：对{0}造成{1:F0}伤害", next->BodyName(), damage));
}

} // namespace ringpath::game
