#pragma once

#include "engine/async/Task.h"
#include "game/exploration/map/MapTile.h"
#include "game/items/AutoSellSettings.h"
#include "game/items/Inventory.h"
#include "game/items/Quickbar.h"
#include "game/save/BaseSaveModule.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ringpath::game {

class Body;
class CritEveryNBuff;
class HeroInventory;
class LowHpAttackBuff;
class OnHitEffectBuff;
class StatConvertBuff;

/// The hero's saved form. Records built elsewhere may leave out any part: a missing inventory restores empty, missing
/// auto-sell data restores the defaults or migrates the legacy threshold.
struct HeroSaveData {
    std::optional<InventoryData> backpack;
    std::optional<InventoryData> equipment;
    std::optional<QuickbarData> quickbar;
    bool autoLoot = false;
    /// -1 for none; 0 to 7 a quality from a record older than the auto-sell filters.
    int autoSellQuality = -1;
    std::optional<AutoSellSettingsData> autoSellSettingsData;

    RINGPATH_RECORD(HeroSaveData, backpack, equipment, quickbar, autoLoot, autoSellQuality, autoSellSettingsData)
};

/// The player's wolf hero as the rest of the game sees it: a component on the hero's body that owns the backpack,
/// the worn equipment, the quickbar over the backpack, the auto-loot switch and the auto-sell filters. It is rebuilt
/// with its body in every scene and carries itself across as the save module "Hero". It also sizes the backpack from
/// the level, the worn items and the talent, and puts the overweight buff on its body.
/// What a worn item does beyond its plain stats is installed on the equipment's added and removed events (see
/// `OnEquipmentItemAdded`).
class Hero : public BaseSaveModule<HeroSaveData> {
public:
    static constexpr int DefaultBackpackSlots = 15;
    static constexpr float DefaultBackpackMaxWeight = 8;
    static constexpr const char* OverweightTip = "超重！攻速减半";

    Hero();
    ~Hero() override;

    /// The hero of the current scene, or none.
    static Ref<Hero> SceneHero();

    std::string ModuleID() const override { return "Hero"; }

    /// Takes the body it sits on, makes fresh inventories and restores once from the pending "Hero" record; the
    /// current talent is put on either way.
    Ref<Hero> Init(Ref<Body> body);

    /// With the talent terms that the last talent application left.
    void RefreshBackpackCapacity();
    void RefreshBackpackCapacityWithTalent(int talentSlots, float talentWeightPercent, bool updateTalentCache);
    bool IsOverweight() const;
    /// Puts on or takes off the `超重` buff; run after every change that moves the weight or its limit.
    void CheckOverweight();

    int GetGatheringBonus(const std::string& itemName) const;
    void AddGatheringBonus(const std::string& itemName, int amount);
    void RemoveGatheringBonus(const std::string& itemName, int amount);

    /// Whether `ReceiveItem` would take it, moving nothing.
    bool CanReceiveItem(const ItemPtr& item) const;
    /// Equipment is put on when a slot takes it, anything else goes into the backpack; a refusal is only logged.
    bool ReceiveItem(const ItemPtr& item);

    /// Turns a legacy quality threshold into filters: every quality up to it but `Mythic`, and equipment.
    void MigrateOldAutoSellQuality(int threshold);

    /// Installs what a worn item does beyond its plain stats: the on-hit sources, the low-health attack, the critical
    /// hit every N attacks, the stat conversions, the heal after battle, the equipment effects, and the enchantment
    /// and mythic effect of legendary and mythic items. Removing runs the same steps backwards; a buff that another
    /// worn item also names is installed again from the first such item.
    void OnEquipmentItemAdded(const ItemPtr& item);
    void OnEquipmentItemRemoved(const ItemPtr& item);
    /// The percent of the entry HealOnBattleEnd:+N%, or none.
    static std::optional<int> ParseHealOnBattleEnd(std::string_view modifiers);
    /// The modifiers of the item's configuration row at the item's quality, for the equipment effects; empty when the
    /// item has no definition, no row or no modifiers.
    static std::string EffectModifiers(const ItemInstance& item);

    /// The body this component sits on.
    Ref<Body> selfBody;
    Ref<OnHitEffectBuff> onHitEffectBuff;
    Ref<LowHpAttackBuff> lowHpAttackBuff;
    Ref<CritEveryNBuff> critEveryNBuff;
    /// In creation order; each remembers the item that made it.
    std::vector<Ref<StatConvertBuff>> statConvertBuffs;
    std::shared_ptr<Inventory> backpack;
    std::shared_ptr<HeroInventory> equipment;
    /// Always refers into the current backpack.
    std::shared_ptr<Quickbar> quickbar;
    bool autoLoot = false;
    /// A threshold that records written before the auto-sell filters carried; -1 for none.
    int autoSellQuality = -1;
    std::shared_ptr<AutoSellSettings> autoSellSettings;
    std::map<std::string, int> gatheringBonuses;

    /// The map tile the hero stands on; none until its first hop. A hop sets it at once.
    MapTilePtr currentTile;
    /// Of one tile hop, in seconds of game time.
    float duration = 0.5f;
    /// Hops onto the tile: faces it, pushes a box or a camp's monsters aside and lands short of them, and completes
    /// when the hop has finished.
    Task EnterTile(MapTilePtr next);
    /// Only checks that it is the hero's tile; the tile stays the current one until the next hop.
    Task LeaveTile(MapTilePtr current);

protected:
    HeroSaveData OnCaptureData() override;
    void OnApplyData(const HeroSaveData& data) override;

private:
    std::shared_ptr<HeroInventory> MakeEquipment(float maxWeight);
    void WatchWeight();
    void Unwatch();
    void ApplyCurrentTalent();
    void ReactToEquipment(const ItemPtr& item, bool isAdding);
    void CheckOnHitEffects(const ItemPtr& item, const std::string& modifiers, bool isAdding);
    void CheckLowHpAttackEffect(const ItemPtr& item, const std::string& modifiers, bool isAdding);
    void CheckCritEveryNEffect(const ItemPtr& item, const std::string& modifiers, bool isAdding);
    void CheckStatConvertEffect(const ItemPtr& item, const std::string& modifiers, bool isAdding);
    void CheckHealOnBattleEndEffect(const std::string& modifiers, bool isAdding);
    void CheckPoisonOnHitEffect(const std::string& modifiers, bool isAdding);
    void CheckSlowOnHitEffect(const std::string& modifiers, bool isAdding);
    void ApplyQualityEffects(const ItemPtr& item, bool isAdding);
    void EnsureOnHitEffectBuff();
    void TryRemoveOnHitEffectBuff();
    /// Adds or removes one on-hit source of the item, when its entry gave values.
    template <class Values, class Operation>
    void ChangeOnHitSource(const std::optional<Values>& values, Operation add, Operation remove, bool isAdding);
    /// The first worn item other than `except` whose row names the entry that `parse` reads.
    template <class Parse>
    ItemPtr FirstWornWith(const ItemPtr& except, Parse&& parse) const;
    /// Puts on the one buff of its kind for the item, or after a removal again from the next worn item that names it.
    template <class Buff>
    void ReinstallSingleBuff(Ref<Buff>& installed, const ItemPtr& item, const std::string& modifiers, bool isAdding);

    /// Shown once for each hero, that is once a scene visit.
    bool _hasShownOverweightTip = false;
    /// The weight is judged once, at the end of a restore, and not by the steps within it.
    bool restoring = false;
    int _talentBackpackSlots = 0;
    float _talentBackpackWeightPercent = 0;

    RINGPATH_FIELDS(Hero, SaveModule)
};

} // namespace ringpath::game
