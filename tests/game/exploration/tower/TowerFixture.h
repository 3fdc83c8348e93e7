#pragma once

#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/exploration/tower/TowerSlots.h"
#include "game/hero/DimensionCharacterManager.h"
#include "game/hero/Hero.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/items/HeroFixture.h"
#include "game/items/HeroInventory.h"
#include "game/save/SaveManager.h"

#include <optional>

namespace ringpath::game {

/// A hero in slot 0 with the tower, the talents and the imported characters, and helpers that write other slots
/// and import characters.
class TowerFixture : public HeroFixture {
protected:
    void SetUp() override
    {
        HeroFixture::SetUp();
        WolfTalentSystem::AutoCreate();
        DimensionCharacterManager::AutoCreate();
        DimensionTowerSystem::AutoCreate();
        Step();
    }

    static DimensionTowerSystem& Tower() { return *DimensionTowerSystem::Instance(); }

    static InventoryData Worn()
    {
        HeroInventory equipment("装备栏", 100, HeroInventory::DefaultSlotCount);
        EXPECT_TRUE(equipment.TryEquip(Make("FixSword")));
        return equipment.Export();
    }

    static Path SnapshotOf(int slot) { return SlotSnapshotPath(slot); }

    /// The newest snapshot of a slot: a level entry unless it is 0, the talent, and the worn sword when asked.
    static void WriteSlot(int slot, int level, WolfTalentType talent, bool armed = false)
    {
        WriteSlotSnapshot(slot, level, talent, armed ? std::optional(Worn()) : std::nullopt);
    }

    static void Import(std::string id, std::string accountName, WolfTalentType talent)
    {
        DimensionCharacterManager::Instance()->Characters.push_back({.id = std::move(id),
                                                                     .accountName = std::move(accountName),
                                                                     .level = 30,
                                                                     .wolfTalent = talent,
                                                                     .equipmentData = Worn(),
                                                                     .importTime = "2026-12-01 08:30"});
    }
};

} // namespace ringpath::game
