/*
 * Adds flat attack when a battle starts and counts it down by the wearer's own actions. The bonus
 * ends through RemoveAttackBuff, either when the count runs out or when the battle ends, whichever
 * comes first. isActive ties these handlers together: it is set at the start, checked at every
 * action and cleared on removal.
 */
#include "game/effects/rounds/BattleAttackEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "game/combat/Body.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(BattleAttackEffect)

void BattleAttackEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    // Only the attack may carry growth: "BattleAttack:3(+1)@6" captures "3(+1)" and a plain 6.
    static const Regex pattern(WithNameBoundary(R"(BattleAttack:(\d+(?:\([+\-]?\d+\))?)@(\d+))"));
    SetOwner(body, wearer, std::move(source));
    if (const std::optional<Match> found = pattern.Search(modifiers)) {
        attackBonus = static_cast<int>(ReadNumber(ParseValueWithQuality((*found)[1], item), 0, 100000, 0, "战斗攻击"));
        duration = static_cast<int>(ReadNumber(ParseValueWithQuality((*found)[2], item), 0, 1000, 0, "持续回合"));
    }
    // The stat and the label share this key, so it has to be set before a battle start can use it.
    buffKey = UniqueKey("BattleAttack");
    ListenToBattleStart();
    ListenToOwnerActions();
    ListenToBattleEnd();
}

std::optional<EffectValueInfo> BattleAttackEffect::GetValueInfo() const
{
    return EffectValueInfo{"战斗攻击", Format("+{0}攻/{1}回合", attackBonus, duration), Color(1, 0.6f, 0.3f, 1)};
}

void BattleAttackEffect::OnBattleStart()
{
    if (!owner || !owner->IsActiveLife() || !OwnerData())
        return;
    isActive = true;
    remainingRounds.Start(duration);
    // The first component is the flat part, so an entry of 3 adds 3 attack, not a percentage.
    AddStat(PropertyType::Attack, buffKey, Vector2(static_cast<float>(attackBonus), 0));
    ShowLabel(buffKey, Format("战斗攻击 攻击+{0}", attackBonus), remainingRounds.remaining);
    Log::Info(Format("⚔️ 战斗攻击效果触发：攻击+{0}，持续{1}回合", attackBonus, duration));
}

void BattleAttackEffect::OnOwnerAction()
{
    if (!isActive)
        return;
    // A duration of 0 ends at the first action as 1 does.
    if (remainingRounds.Tick() || !remainingRounds.IsActive()) {
        RemoveAttackBuff();
        Log::Info("⚔️ 战斗攻击效果结束");
        return;
    }
    UpdateLabelRounds(buffKey, remainingRounds.remaining);
}

void BattleAttackEffect::OnBattleEnd()
{
    RemoveAttackBuff();
}

void BattleAttackEffect::RemoveAttackBuff()
{
    // After an expiry in mid-battle the battle's end calls this again; the flag makes that second
    // call do nothing.
    if (!isActive)
        return;
    isActive = false;
    RemoveStat(PropertyType::Attack, buffKey);
    HideLabel(buffKey);
}

} // namespace ringpath::game
