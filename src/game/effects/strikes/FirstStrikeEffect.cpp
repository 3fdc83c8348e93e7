/*
 * Adds flat damage to the wearer's opening hit of a battle. Initialize reads the amount and
 * subscribes to the battle; OnMakeAttack pays it out once and sets hasTriggered, which
 * OnBattleStart clears for the next fight.
 */
#include "game/effects/strikes/FirstStrikeEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "game/combat/Battle.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(FirstStrikeEffect)

void FirstStrikeEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    static const Regex pattern(WithNameBoundary(R"(FirstStrike:(\d+(?:\([+\-]?\d+\))?))"));
    // source is moved away here, so the parsing below has to use item.
    SetOwner(body, wearer, std::move(source));
    if (const std::optional<Match> found = pattern.Search(modifiers))
        bonusDamage = static_cast<int>(ReadNumber(ParseValueWithQuality((*found)[1], item), 0, 100000, 0, "先手伤害"));
    hasTriggered = false;
    ListenToBattleStart();
    BindToOwnerBattle();
}

std::optional<EffectValueInfo> FirstStrikeEffect::GetValueInfo() const
{
    return EffectValueInfo{"先手", Format("+{0}首次伤害", bonusDamage), Color(1, 0.9f, 0.4f, 1)};
}

void FirstStrikeEffect::OnBattleStart()
{
    hasTriggered = false;
}

void FirstStrikeEffect::OnBindBattle(Battle& battle)
{
    battle.uOnMakeAttack.Add(this, &FirstStrikeEffect::OnMakeAttack);
}

void FirstStrikeEffect::OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& hit, Ref<SkillRelease> sender,
                                     Ref<Character>)
{
    // Hits from other bodies leave before the flag is set, so they cannot use up the bonus.
    if (!hit || !sender || !(sender->fromBody == owner) || hasTriggered)
        return;
    // With "FirstStrike:8" a first hit of 30 damage becomes 38; a second hit of 30 stays 30.
    hit->damage += static_cast<float>(bonusDamage);
    hasTriggered = true;
    Log::Info(Format("⚔️ 首次攻击效果触发：伤害+{0}", bonusDamage));
}

} // namespace ringpath::game
