#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/ItemData.h"
#include "game/exploration/blocks/MapBlock.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ringpath::game {

class BattleInstance;
class Body;
class HeroInventory;
class Inventory;
class ItemInstance;
class MapConfig;
struct InventoryData;
struct PreviewDropInfo;

/// One row of the defeat screen: a backpack stack, or a worn item whose slot does not survive a defeat.
struct LostItemInfo {
    OptionalRef<ItemData> itemData;
    int quantity = 0;
    BlueprintQuality quality = BlueprintQuality::Normal;
    bool isEquipped = false;
    /// Empty for backpack stacks.
    std::string slotName;
};

/// A monster camp on the walk. Its monsters stand on the tile from the moment the map is built, with the map's, the
/// floor's and the stage's bonuses; the hero's arrival starts an auto-battle. A win fills the loot from the cell's
/// planned drops, the monsters' worn pieces, the boss tables and the rare roll, and lets the walk go on when the loot
/// screen closes. A defeat shows what is lost and ends the expedition: watching an ad keeps everything, accepting keeps
/// only the ring and the two runes. It is the only place where a defeat rewrites the hero's saved record.
class EnemyCamp : public MapBlock {
public:
    /// The extra equipment quality that a boss of this name drops.
    static const std::vector<std::pair<std::string, BlueprintQuality>>& BossDropQuality();
    /// (levels, chance) of the village chief's quality upgrades, tried from the largest.
    static constexpr std::pair<int, float> QualityUpgradeChances[] = {{4, 0.05f}, {3, 0.1f}, {2, 0.2f}, {1, 0.3f}};
    static constexpr const char* FallbackBody = "无辜羊";
    static constexpr const char* VillageChief = "石溪村长";
    /// Monsters stand this far apart across the tile.
    static constexpr float BodySpacing = 0.3f;

    void ApplyPreview(const PreviewTileInfo& info) override;
    Task HeroEnter(Ref<Hero> hero) override;
    virtual Ref<BattleInstance> CreateBattle();

    /// The hero landed on the tile along this direction: the monsters step back to make room.
    void ShiftBodies(Vector3 moveDirection);
    /// Spawns the monsters once; nothing without a tile.
    void TryCreateBodies();
    /// Takes the monsters off the map; the next `TryCreateBodies` spawns anew.
    void DespawnBodies();
    /// Ends the expedition after a defeat.
    void DoEvacuate();

    // The camp's rules, public for the screens and tests that need them.
    static std::vector<std::pair<std::string, float>> ParseMonsterWeights(std::string_view text);
    static std::string WeightedPickMonster(const std::vector<std::pair<std::string, float>>& weights);
    static std::string GetSlotDisplayName(HeroSlotType slot);
    /// Ring and the two first runes; talent-only slots are lost.
    static bool IsSlotKeptOnDeath(HeroSlotType slot);
    static BlueprintQuality RollVillageChiefItemQuality(BlueprintQuality base, int floor);
    static std::vector<std::string> GetAllDroppableRings();
    static std::vector<std::string> GetAllDroppableRunes();
    static std::vector<LostItemInfo> CollectLostItems(const Hero& hero);
    static InventoryData CreateClearedBackpack(const Inventory& backpack);
    static InventoryData CreateClearedEquipment(const HeroInventory& equipment);
    /// Unequips every worn item whose slot does not survive a defeat.
    static void ClearLostEquipment(Hero& hero);
    static std::vector<std::string> GetEligibleDropItems();

    const std::vector<Ref<Body>>& Bodies() const { return bodyes; }
    const std::string& BodyName() const { return _bodyName; }
    int BodyCount() const { return _bodyCount; }
    bool IsBoss() const { return _isBoss; }

    std::vector<Ref<Body>> bodyes;

protected:
    void OnDestroy() override;

private:
    void PlayerWinCallback();
    void PlayerLoseCallback();
    void EndBattleCallback() {}
    void FinishLogic() { SetLogicRunning(false); }

    void TryDropTowerBossLegendaryItem(Inventory& loot);
    void TryDropVillageChiefSpecialItems(Inventory& loot);
    void TryRareQualityDrop(Inventory& loot);
    void DropVillageChiefItem(Inventory& loot, const std::vector<std::string>& pool, std::string_view itemType,
                              int floor);
    bool GetEnemyFaceDirection() const;
    void ApplyMapEnemyBonuses(Body& body, const MapConfig* map) const;

    std::vector<std::shared_ptr<PreviewDropInfo>> _drops;
    /// Every monster of the battle stays readable, fallen or not, until the win road has rolled its drops.
    std::vector<Pin<Body>> _fighters;
    std::string _bodyName;
    int _bodyCount = 1;
    bool _spawned = false;
    bool _isBoss = false;
    Ref<BattleInstance> battle;

    RINGPATH_FIELDS(EnemyCamp, MapBlock)
};

/// Adds an item to a loot container, first giving the container a slot more when it has no room for it, so that
/// nothing that a win grants is lost.
bool AddToLoot(Inventory& loot, std::shared_ptr<ItemInstance> item);

} // namespace ringpath::game
