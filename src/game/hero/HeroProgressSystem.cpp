/*
 * Counts what the hero does on an expedition and turns the counts into experience, levels and
 * talent points. The counts gather in `currentTracker`; `CalculateAndAddExp` weighs them and hands
 * the sum to `AddExp`, which raises the level and fires the events. Settling leaves the counts in
 * place, so `StartExploration` has to clear them before the next expedition. The save record holds
 * the level, experience and point fields but not the tracker.
 */
#include "game/hero/HeroProgressSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "game/hero/ProcessSingleton.h"

#include <algorithm>
#include <cmath>

namespace ringpath::game {
RINGPATH_REGISTER(HeroProgressSystem)

HeroProgressSystem* HeroProgressSystem::Instance()
{
    return ProcessSingleton<HeroProgressSystem>::Get();
}

void HeroProgressSystem::OnCreate()
{
    // A second instance stops here, before the base's `OnCreate`; `OnDestroy` mirrors this by
    // running the base's part only for the instance that held the slot.
    if (!ProcessSingleton<HeroProgressSystem>::Claim(this))
        return;
    GetNode()->KeepAcrossScenes();
    SaveModule::OnCreate();
}

void HeroProgressSystem::OnDestroy()
{
    if (ProcessSingleton<HeroProgressSystem>::Release(this))
        SaveModule::OnDestroy();
}

int HeroProgressSystem::GetExpForLevel(int level)
{
    if (level < 2)
        return 0;
    // Level 2 needs 100 * 1^1.25 = 100 and level 3 needs 100 * 2^1.25, about 237.8, rounded to
    // 238. Both are totals counted from level 1.
    return RoundToInt(static_cast<float>(BaseExp) * std::pow(static_cast<float>(level - 1), ExpGrowth));
}

int HeroProgressSystem::GetExpToNextLevel() const
{
    return Level >= MaxLevel ? 0 : GetExpForLevel(Level + 1) - GetExpForLevel(Level);
}

float HeroProgressSystem::GetLevelProgress() const
{
    if (Level >= MaxLevel)
        return 1;
    const int divisor = GetExpToNextLevel();
    // At level 2 with 169 experience this gives (169 - 100) / (238 - 100) = 0.5.
    return divisor <= 0 ? 0 : static_cast<float>(CurrentExp - GetExpForLevel(Level)) / static_cast<float>(divisor);
}

void HeroProgressSystem::RecordKill(MonsterType type, int monsterLevel)
{
    switch (type) {
    case MonsterType::Normal: ++currentTracker.normalKills; break;
    case MonsterType::Elite: ++currentTracker.eliteKills; break;
    case MonsterType::Boss: ++currentTracker.bossKills; break;
    // An unknown type leaves the tracker untouched, its monster level included.
    default: return;
    }
    currentTracker.totalMonsterLevels += monsterLevel;
}

void HeroProgressSystem::RecordItemCollected(int rarity)
{
    ++currentTracker.itemsCollected;
    currentTracker.totalItemRarity += rarity;
}

int HeroProgressSystem::CalculateAndAddExp()
{
    const ExpTracker& t = currentTracker;
    const int amount = ExpPerNormalKill * t.normalKills + ExpPerEliteKill * t.eliteKills +
                       ExpPerBossKill * t.bossKills + ExpPerTileExplored * t.tilesExplored +
                       ExpPerItemCollected * t.itemsCollected;
    // At the top level `AddExp` drops the amount, yet it is still logged and returned.
    AddExp(amount);
    Log::Info("[HeroProgress] 撤离结算: 击杀{}普通+{}精英+{}Boss, 探索{}格, 收集{}物品 = {}经验", t.normalKills,
              t.eliteKills, t.bossKills, t.tilesExplored, t.itemsCollected, amount);
    return amount;
}

void HeroProgressSystem::AddExp(int amount)
{
    if (amount <= 0 || Level >= MaxLevel)
        return;
    CurrentExp += amount;
    TotalExp += amount;
    OnExpGained(amount);
    // Levels do not use up experience, so one gain can pass several: 250 on a fresh hero passes
    // 100 and 238 and ends at level 3 with two points. The events fire once per level.
    while (Level < MaxLevel && CurrentExp >= GetExpForLevel(Level + 1)) {
        const int old = Level++;
        ++TalentPoints;
        Log::Info("[HeroProgress] 升级! Lv{} → Lv{}, 获得1天赋点", old, Level);
        OnLevelUp(old, Level);
        OnTalentPointsChanged(AvailableTalentPoints());
    }
}

bool HeroProgressSystem::SpendTalentPoints(int amount)
{
    if (amount <= 0 || amount > AvailableTalentPoints())
        return false;
    UsedTalentPoints += amount;
    OnTalentPointsChanged(AvailableTalentPoints());
    return true;
}

void HeroProgressSystem::RefundTalentPoints(int amount)
{
    // Refunding more than was spent stops at zero: 5 back on 3 used leaves 0.
    UsedTalentPoints = std::max(0, UsedTalentPoints - amount);
    OnTalentPointsChanged(AvailableTalentPoints());
}

void HeroProgressSystem::RefundAllTalentPoints()
{
    UsedTalentPoints = 0;
    OnTalentPointsChanged(AvailableTalentPoints());
}

HeroProgressSaveData HeroProgressSystem::OnCaptureData()
{
    return {Level, CurrentExp, TotalExp, TalentPoints, UsedTalentPoints};
}

void HeroProgressSystem::OnApplyData(const HeroProgressSaveData& data)
{
    // The fields are set directly, so a load fires none of the three events here.
    Level = data.level;
    CurrentExp = data.currentExp;
    TotalExp = data.totalExp;
    TalentPoints = data.talentPoints;
    UsedTalentPoints = data.usedTalentPoints;
}

} // namespace ringpath::game
