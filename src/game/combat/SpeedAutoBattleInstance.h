#pragma once

#include "framework/timing/Countdown.h"
#include "game/combat/BattleInstance.h"
#include "game/hero/MonsterType.h"

#include <span>
#include <string_view>

namespace ringpath::game {

enum class BlueprintQuality : int;

/// The real-time auto-battle, the one kind the game makes: every body gets its own `SpeedAutoAI`, a check once a second
/// of game time ends the battle when a side has fallen, and enemy deaths count for the kill records and experience.
class SpeedAutoBattleInstance : public BattleInstance {
public:
    static constexpr float EndCheckInterval = 1;

    using BattleInstance::BattleInstance;

    void Update() override;
    void OnAdd(Ref<Body> body) override;
    void OnRemove(Ref<Body> body) override;

    /// Boss by its flag or a name holding "boss"/"首领", elite by "elite"/"精英"; Latin letters in any case.
    static MonsterType Classify(const Body& body);
    /// 1, 1.5, 2 or 2.5 by the chapter that the map's name belongs to.
    static float GetChapterExpMultiplier(std::string_view mapName);
    /// The bonus by the quality of each piece the enemy wore.
    static int EquipmentBonusExp(std::span<const BlueprintQuality> qualities);
    static int CalculateEquipmentBonusExp(const Body& deadBody);
    /// round(base × chapter) + equipment, and that × 1.5 again on an endless map; halves round to even.
    static int KillExp(MonsterType type, std::string_view mapName, int equipmentBonus, bool endless);
    static int CalculateKillExp(const Body& deadBody, MonsterType type);

    /// Starts expired, so that the first check runs on the battle's first frame.
    framework::Countdown endCheck{EndCheckInterval};

private:
    void OnEnemyDeath(Ref<Body> deadBody);

    /// The hero's body as it joined; a fallen hero's body is destroyed a second later, which also counts as fallen.
    Ref<Body> heroBody;
};

} // namespace ringpath::game
