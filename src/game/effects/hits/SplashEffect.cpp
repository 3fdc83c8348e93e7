/*
 * Spreads a share of the wearer's hit to the other living enemies as attacks of the same skill.
 * Initialize reads the share with its quality growth and binds to the battle's attack event.
 * OnMakeAttack then releases one attack per enemy through the skill release pool, so the splash
 * goes out as an attack and not as direct damage to the character.
 */
#include "game/effects/hits/SplashEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/combat/skills/SkillReleasePool.h"
#include "game/effects/hits/ExtraHits.h"
#include "game/presentation/effects/GraphicEffectManager.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(SplashEffect)

void SplashEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    static const Regex pattern(WithNameBoundary(R"(Splash:(\d+)(?:\(([+\-]?\d+)\))?)"));
    SetOwner(body, wearer, std::move(source));
    if (const std::optional<Match> found = pattern.Search(modifiers)) {
        // Puts the number and its increment back together as "50(+5)", the form that the quality
        // reader takes; without an increment the bare number is passed.
        const std::string value = found->Has(2) ? Format("{0}({1})", (*found)[1], (*found)[2]) : (*found)[1];
        splashPercent = ReadNumber(ParseValueWithQuality(value, item.get()), 0, 1000, 0, "溅射伤害") / 100;
    }
    BindToOwnerBattle();
}

std::optional<EffectValueInfo> SplashEffect::GetValueInfo() const
{
    return EffectValueInfo{"溅射", Format("{0:F0}%", splashPercent * 100), Color(1, 0.6f, 0.2f, 1)};
}

void SplashEffect::OnBindBattle(Battle& battle)
{
    battle.mOnMakeAttack.Add(this, &SplashEffect::OnMakeAttack);
}

void SplashEffect::OnMakeAttack(Ref<SkillRelease> sender, Ref<Body> target,
                                const std::shared_ptr<AttackDamageMessage>& hit)
{
    // Hits that deal no damage do not splash, nor do those from a release with a depth above 0.
    if (!sender || !owner || !(sender->fromBody == owner) || !target.WasSet() || !hit || hit->finalDamage <= 0 ||
        sender->depth > 0)
        return;
    const Ref<SkillReleasePool> pool = SkillReleasePool::singleton();
    if (!pool)
        return;
    // Copied before the loop, so each enemy is dealt the same amount even if the shared message
    // changes meanwhile. A final damage of 120 at 50% gives 60 each.
    const float finalDamage = hit->finalDamage;
    const float damage = finalDamage * splashPercent;
    for (const Ref<Body>& enemy : extrahits::OtherLivingEnemies(*owner, target.Get())) {
        // The list was made before the first splash, and an attack from this loop may since have
        // ended an enemy's life.
        if (!enemy->IsActiveLife())
            continue;
        pool->SimpleTargetAttack(owner, sender->fromSkill, enemy, damage, 1, GraphicEffectName::hitDefault, 0);
        Log::Info(Format("💥 溅射伤害：{0} 受到 {1:F0} 点伤害（{2:F0}×{3}%）", enemy->BodyName(), damage, finalDamage,
                         splashPercent * 100));
    }
}

} // namespace ringpath::game
