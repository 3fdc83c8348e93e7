/*
 * Spreads damage to the remaining enemies whenever the wearer makes a kill. Unlike effects bound
 * to the battle, it subscribes to the kill event of the owner's character, and does so in
 * Initialize.
 */
#include "game/effects/hits/ChainEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/effects/hits/ExtraHits.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(ChainEffect)

void ChainEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr)
{
    static const Regex pattern(WithNameBoundary(R"(Chain:(\d+)(?:\(\+\d+\))?)"));
    SetOwner(body, wearer, nullptr);
    // The increment in parentheses is left out of the capture, so "Chain:50(+5)" reads as 50.
    // Without a match the share stays 0.
    if (const std::optional<Match> found = pattern.Search(modifiers))
        chainPercent = ReadNumber(ParseValueWithQuality((*found)[1], item), 0, 1000, 0, "连锁伤害") / 100;
    // The base detaches it again with the rest of the owner's character events.
    if (const Ref<Character> character = owner ? owner->character() : nullptr)
        character->mOnMakeKill.Add(this, &ChainEffect::OnMakeKill);
}

std::optional<EffectValueInfo> ChainEffect::GetValueInfo() const
{
    return EffectValueInfo{"连锁", Format("{0:F0}%伤害", chainPercent * 100), Color(0.8f, 0.4f, 0.8f, 1)};
}

void ChainEffect::OnMakeKill(Ref<Body>, Ref<Body> victim)
{
    const CharacterData* data = OwnerData();
    if (!owner || !data)
        return;
    // Rests on the wearer's attack and not on the killing hit: 200 attack at 50% deals 100 to each
    // enemy.
    const float amount = data->Attack() * chainPercent;
    for (const Ref<Body>& enemy : extrahits::OtherLivingEnemies(*owner, victim.Get())) {
        // A kill in this loop can call this handler again before the loop goes on, so enemies
        // later in the list may already be dead.
        if (!enemy->IsActiveLife())
            continue;
        enemy->character()->GetTrueDamage(owner, BuffID::none, amount, 真实伤害类型::普通伤害);
        Log::Info(Format("⛓️ 连锁：{0} 受到 {1:F0} 点伤害", enemy->BodyName(), amount));
    }
}

} // namespace ringpath::game
