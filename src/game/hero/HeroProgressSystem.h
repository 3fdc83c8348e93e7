#pragma once

#include "engine/core/Event.h"
#include "game/hero/MonsterType.h"
#include "game/save/BaseSaveModule.h"

namespace ringpath::game {

struct HeroProgressSaveData {
    int level = 1;
    int currentExp = 0;
    int totalExp = 0;
    int talentPoints = 0;
    int usedTalentPoints = 0;
    RINGPATH_RECORD(HeroProgressSaveData, level, currentExp, totalExp, talentPoints, usedTalentPoints)
};

/// What the hero did on one expedition.
struct ExpTracker {
    int normalKills = 0;
    int eliteKills = 0;
    int bossKills = 0;
    int totalMonsterLevels = 0;
    int tilesExplored = 0;
    int itemsCollected = 0;
    int totalItemRarity = 0;
};

/// A second experience track with talent points: it counts an expedition's kills, tiles and items, turns them into
/// experience on evacuation and levels up by itself on a cumulative curve, one talent point a level. The save module
/// "HeroProgress". Nothing creates it and nothing reads its level; whoever feeds it skips it when it is absent.
class HeroProgressSystem : public BaseSaveModule<HeroProgressSaveData> {
public:
    static constexpr int BaseExp = 100;
    static constexpr float ExpGrowth = 1.25f;
    static constexpr int MaxLevel = 140;
    static constexpr int ExpPerNormalKill = 10;
    static constexpr int ExpPerEliteKill = 30;
    static constexpr int ExpPerBossKill = 100;
    static constexpr int ExpPerTileExplored = 5;
    static constexpr int ExpPerItemCollected = 1;

    /// None while none lives.
    static HeroProgressSystem* Instance();

    std::string ModuleID() const override { return "HeroProgress"; }

    int Level = 1;
    int CurrentExp = 0;
    int TotalExp = 0;
    int TalentPoints = 0;
    int UsedTalentPoints = 0;
    ExpTracker currentTracker;

    Event<int, int> OnLevelUp;
    Event<int> OnExpGained;
    Event<int> OnTalentPointsChanged;

    /// The cumulative experience that reaches a level.
    static int GetExpForLevel(int level);
    int GetExpToNextLevel() const;
    float GetLevelProgress() const;
    int AvailableTalentPoints() const { return TalentPoints - UsedTalentPoints; }

    void StartExploration() { currentTracker = {}; }
    void RecordKill(MonsterType type, int monsterLevel);
    void RecordTileExplored() { ++currentTracker.tilesExplored; }
    void RecordItemCollected(int rarity);
    /// Turns the expedition's counts into experience and adds it; the counts stay.
    int CalculateAndAddExp();
    void AddExp(int amount);
    bool SpendTalentPoints(int amount);
    void RefundTalentPoints(int amount);
    void RefundAllTalentPoints();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    HeroProgressSaveData OnCaptureData() override;
    void OnApplyData(const HeroProgressSaveData& data) override;
    std::optional<HeroProgressSaveData> OnCreateData() override { return HeroProgressSaveData{}; }

private:
    RINGPATH_FIELDS(HeroProgressSystem, SaveModule)
};

} // namespace ringpath::game
