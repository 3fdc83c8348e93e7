/*
 * Returns part of the damage dealt to the wearer as health. Initialize reads the share and binds
 * to the battle; OnMakeAttack then works from a hit's finalDamage and heals through the owner's
 * character.
 */
#include "game/effects/sustain/LifeStealEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"

namespace ringpath::game {

void LifeStealEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    static const Regex pattern(WithNameBoundary(Pattern));
    if (const std::optional<Match> match = pattern.Search(modifiers)) {
        // "LifeSteal:" is 10 characters long, so "LifeSteal:10(+2)" leaves "10(+2)" with the
        // suffix kept. The whole match must therefore begin with the name itself.
        lifeStealPercent = ReadNumber(ParseValueWithQuality(match->Value().substr(10), item), 0, 1000, 0, "N") / 100;
        Log::Info(Format("🩸 吸血效果初始化：{0}%", lifeStealPercent * 100));
    }
    BindToOwnerBattle();
}

void LifeStealEffect::OnBindBattle(Battle& battle)
{
    battle.mOnMakeAttack.Add(this, &LifeStealEffect::OnMakeAttack);
}

void LifeStealEffect::OnMakeAttack(Ref<SkillRelease> sender, Ref<Body>,
                                   const std::shared_ptr<AttackDamageMessage>& message)
{
    if (!sender || sender->fromBody != owner || !message || message->finalDamage <= 0)
        return;
    const Ref<Character> character = owner ? owner->character() : nullptr;
    // A wearer that is no longer an active life gets no healing from its own hit.
    if (!character || !owner->IsActiveLife())
        return;
    // 40 final damage at a share of 0.1 heals 4. A share of 0 leaves just below, without a call or
    // a log line.
    const float heal = message->finalDamage * lifeStealPercent;
    if (heal <= 0)
        return;
    character->RecoverHealth(heal, true, owner);
    Log::Info(Format("🩸 吸血效果触发：造成 {0:F0} 伤害，恢复 {1:F0} 生命值（{2}%）", message->finalDamage, heal,
                     lifeStealPercent * 100));
}

std::optional<EffectValueInfo> LifeStealEffect::GetValueInfo() const
{
    return EffectValueInfo{"吸血", Format("{0:F0}%", lifeStealPercent * 100), Color(0.8f, 0.2f, 0.2f, 1)};
}

RINGPATH_EQUIPMENT_EFFECT(LifeStealEffect)

} // namespace ringpath::game
