#pragma once

#include "engine/core/Ref.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/MapConfig.h"
#include "game/effects/EnemyEquipmentData.h"
#include "game/items/EnchantmentData.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ringpath::game {

class Body;
class ItemInstance;

/// The equipment that enemies wear on expeditions: what they are dressed in when made, and which pieces drop. A
/// worn piece puts its quality-scaled stats on the enemy, and each piece adds a tenth to its maximum health; deep on
/// the endless map legendary pieces come enchanted. Effects named in a piece's modifiers do nothing on an enemy.
class EnemyEquipmentSystem {
public:
    /// The roll weights of the qualities, in this order.
    static constexpr std::pair<BlueprintQuality, float> QualityWeights[] = {
        {BlueprintQuality::Normal, 50},      {BlueprintQuality::Excellent, 25}, {BlueprintQuality::Fine, 12},
        {BlueprintQuality::Rare, 7},         {BlueprintQuality::Epic, 4},       {BlueprintQuality::Outstanding, 1.5f},
        {BlueprintQuality::Legendary, 0.5f}, {BlueprintQuality::Mythic, 0},
    };
    static constexpr HeroSlotType EligibleSlots[] = {HeroSlotType::LeftHand, HeroSlotType::RightHand,
                                                     HeroSlotType::Head,     HeroSlotType::Body,
                                                     HeroSlotType::Legs,     HeroSlotType::Gloves};

    /// Dresses a freshly made enemy body from the map, its stage or chapter, the endless floor or the tower. True
    /// when at least one piece was put on; a body of the player's camp is left alone.
    static bool TryGenerateEquipment(Ref<Body> body);
    /// The worn pieces that drop from a defeated enemy, made as items to be searched; also for a body that is
    /// already destroyed but still pinned. A boss, and the tutorial's enemy, drop everything.
    static std::vector<std::shared_ptr<ItemInstance>> CollectEquipmentDrops(const Pin<Body>& body);

    static float GetEquipChanceByStage(MapRegionStage stage);
    static float GetInfiniteMapEquipChance(int floor);
    /// (minimum, maximum).
    static std::pair<int, int> GetInfiniteMapEquipCountRange(int floor);
    /// By the map's chapter; the stage plays no part.
    static std::pair<int, int> GetEquipCountRange(std::string_view mapName, MapRegionStage stage);
    /// 1 for an empty name or the first map, 2 for the second, 3 for every other.
    static int GetChapterByMap(std::string_view mapName);
    /// (lowest, highest).
    static std::pair<BlueprintQuality, BlueprintQuality> GetQualityRangeByMap(std::string_view mapName);
    /// One, two or three pieces weigh 60, 30 and 10; a count outside those has no weight.
    static int RollEquipmentCount(int min, int max);
    /// The craftable equipment for the eligible slots, in the formula table's order.
    static std::vector<std::string> GetEligibleEquipment();
    static BlueprintQuality RollEquipmentQuality(int minQuality, int maxQuality);
    static BlueprintQuality RollDimensionTowerQuality(int floor, bool isBoss);
    static void ApplyEquipmentToEnemy(Ref<Body> body, EnemyEquipmentData& piece);
    static void ApplyEquipmentHealthBonus(Ref<Body> body, int equipCount);
    static void ApplyEnemyEnchantment(Ref<Body> body, EnemyEquipmentData& piece);
    static void ApplyEnchantPropertyToEnemy(Ref<Body> body, EnchantPropertyType type, float value,
                                            const std::string& itemName);
    static float GetDropChanceByQuality(BlueprintQuality quality);
};

} // namespace ringpath::game
