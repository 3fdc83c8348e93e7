/*
 * Reduces the damage of incoming hits and, in exchange, speeds up the enemies in the running
 * battle. Initialize reads both numbers, then hooks the hit event and the battle's start and end.
 * The speed source sits on the enemies' own data, so this class puts it there and takes it off
 * itself, at battle end and at clean-up.
 */
#include "game/effects/runes/TankingRuneEffect.h"

#include "engine/async/Wait.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Battle.h"
#include "game/combat/BattleController.h"
#include "game/combat/BattleInstance.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/effects/runes/RuneValues.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {
namespace {

/// The living enemies of the owner's camp in the running battle; none outside one.
std::vector<Ref<Body>> EnemiesOf(const Ref<Body>& owner)
{
    // Either a missing controller or an owner without a character gives an empty list, so the
    // loops over it need no checks of their own.
    const Ref<BattleController> battles = GameContent::Context().battleCtrl;
    const Ref<Character> character = owner ? owner->character() : nullptr;
    return battles && character ? Weak(battles->GetAllEnemy(character->Camp, false)) : std::vector<Ref<Body>>{};
}

} // namespace

void TankingRuneEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    // Compiled once and shared by all instances. Groups 1 and 3 are the numbers and 2 and 4 the
    // optional increments, the layout GrownPair expects: "TankingRune:15(+3):30(+5)" gives 15, 3,
    // 30 and 5.
    static const Regex pattern(WithNameBoundary(declarations[0].pattern));
    if (const std::optional<Match> match = pattern.Search(modifiers)) {
        const auto [n, m] = GrownPair(*match, item);
        damageReduction = ReadNumber(n, 0, 100, 0, "N") / 100;
        enemyAtkSpeedBonus = ReadNumber(m, 0, 10000, 0, "M") / 100;
    }
    ListenToBattleStart();
    ListenToBattleEnd();
    BindToOwnerBattle();
    // Covers a rune put on while a battle is already running, where waiting for the next battle
    // start would leave the present enemies without the bonus.
    if (CurrentBattle())
        ApplyEnemyDebuff();
    if (owner)
        ShowLabel(EFFECT_KEY, Format("挨打符文 减伤{0:P0} 敌攻速+{1:P0}", damageReduction, enemyAtkSpeedBonus));
    Log::Info(Format("[TankingRuneEffect] 初始化: 减伤{0:P0}, 敌人攻速+{1:P0}", damageReduction, enemyAtkSpeedBonus));
}

void TankingRuneEffect::OnBindBattle(Battle& battle)
{
    battle.uOnGetAttack.Add(this, &TankingRuneEffect::OnGetAttack);
}

void TankingRuneEffect::OnBattleStart()
{
    if (owner)
        StartRoutine(DelayedApplyDebuff());
}

Routine TankingRuneEffect::DelayedApplyDebuff()
{
    co_await NextFrame();
    ApplyEnemyDebuff();
}

void TankingRuneEffect::ApplyEnemyDebuff()
{
    for (const Ref<Body>& enemy : EnemiesOf(owner)) {
        const Ref<Character> character = enemy ? enemy->character() : nullptr;
        // A body without a character has no stats to change and is skipped.
        if (!character)
            continue;
        // The enemies' sources are not the owner's, so the base does not track them: removed by hand.
        character->data.SafeRemoveAttribute(PropertyType::AttackSpeed, ENEMY_BUFF_KEY);
        // Added under a fixed key after the removal above, so that applying twice in one battle
        // does not stack the bonus. The second component is the relative share: 30 in the entry is
        // 0.3 here.
        character->data.GetOrCreateAttribute(PropertyType::AttackSpeed)
            .Add(ENEMY_BUFF_KEY, Vector3(0, enemyAtkSpeedBonus, 0));
        Log::Info(Format("[TankingRuneEffect] 敌人 {0} 攻速+{1:P0}", enemy->BodyName(), enemyAtkSpeedBonus));
    }
}

void TankingRuneEffect::RemoveEnemyDebuff()
{
    for (const Ref<Body>& enemy : EnemiesOf(owner))
        if (const Ref<Character> character = enemy ? enemy->character() : nullptr)
            character->data.SafeRemoveAttribute(PropertyType::AttackSpeed, ENEMY_BUFF_KEY);
}

void TankingRuneEffect::OnGetAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender)
{
    // A hit that already does no damage is left as it is and not logged.
    if (!message || message->damage <= 0)
        return;
    const Ref<Body> attacker = sender ? sender->fromBody : nullptr;
    // Damage the wearer deals to itself is not reduced.
    if (attacker == owner)
        return;
    const Ref<Character> from = attacker ? attacker->character() : nullptr;
    const Ref<Character> self = owner ? owner->character() : nullptr;
    // Hits from the wearer's own camp keep their full damage. The test needs both characters, so
    // with an owner present a hit without a sender passes it and is reduced.
    if (from && self && from->Camp == self->Camp)
        return;
    const float before = message->damage;
    // With N = 15 a hit of 40 becomes 34. The range 0 to 100 above keeps this factor from turning
    // negative, which would make damage into a negative number.
    message->damage *= 1 - damageReduction;
    Log::Info(Format("[TankingRuneEffect] 伤害减免{0:P0}: {1} -> {2}", damageReduction, before, message->damage));
}

void TankingRuneEffect::OnBattleEnd()
{
    RemoveEnemyDebuff();
}

void TankingRuneEffect::OnCleanUp()
{
    // Routines stop before the removal, otherwise a pending DelayedApplyDebuff could put the
    // source back on the enemies afterwards.
    StopAllRoutines();
    RemoveEnemyDebuff();
}

RINGPATH_EQUIPMENT_EFFECT(TankingRuneEffect)

} // namespace ringpath::game
