/*
 * Slows the living enemies of the wearer at each battle start. OnBattleStart only launches a
 * routine, and the routine looks up the battle controller and its enemies one frame later.
 */
#include "game/effects/rounds/BattleStartSlowEnemyBuff.h"

#include "engine/async/Wait.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "game/combat/BattleController.h"
#include "game/combat/BattleInstance.h"
#include "game/combat/Body.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(BattleStartSlowEnemyBuff)

void BattleStartSlowEnemyBuff::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr)
{
    // Growth is accepted and ignored: the layers do not grow with quality.
    static const Regex pattern(WithNameBoundary(R"(BattleSlowEnemy:\+(\d+)(?:\(\+\d+\))?@(\d+)(?:\(\+\d+\))?)"));
    // No item is kept, which fits the pattern: its groups capture bare digits, so there is no
    // growth to work out. "BattleSlowEnemy:+3(+1)@3" gives 3 layers for 3 rounds. The plus before
    // the layers is required.
    SetOwner(body, wearer, nullptr);
    if (const std::optional<Match> found = pattern.Search(modifiers)) {
        slowLevel = static_cast<int>(ReadNumber(ParseValueWithQuality((*found)[1], item), 0, 100, 0, "减速层数"));
        duration = static_cast<int>(ReadNumber(ParseValueWithQuality((*found)[2], item), 0, 1000, 0, "持续回合"));
    }
    ListenToBattleStart();
}

void BattleStartSlowEnemyBuff::OnBattleStart()
{
    if (owner && owner->IsActiveLife())
        StartRoutine(SlowEnemiesNextFrame());
}

Routine BattleStartSlowEnemyBuff::SlowEnemiesNextFrame()
{
    // The battle and its bodies exist only after the hook that announced it.
    co_await NextFrame();
    const Ref<BattleController> controller = GameContent::Context().battleCtrl;
    // The owner is tested again because it may have gone during the frame of waiting.
    if (!controller || !owner)
        co_return;
    // The owner's camp decides who counts as an enemy, and dead bodies are passed over.
    for (const Ref<Body>& enemy : Weak(controller->GetAllEnemy(owner->Camp(), false)))
        if (enemy && enemy->IsActiveLife())
            enemy->AddBuff(owner, BuffID::减速, slowLevel, static_cast<float>(duration), 0, nullptr, true, true, -1);
    Log::Info(Format("📯 哨兵头盔效果触发：对敌人施加{0}层减速，持续{1}回合", slowLevel, duration));
}

} // namespace ringpath::game
