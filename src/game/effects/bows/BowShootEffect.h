#pragma once

#include "engine/async/Routine.h"
#include "game/config/ItemData.h"
#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <vector>

namespace ringpath::game {

class HeroInventory;
class ItemInstance;

/// One worn bow, shared between the effect's list and the volleys already on their way.
struct BowData {
    ItemPtr bowItem;
    int interval = 5;
    int actionCount = 0;
    /// A fraction: 0.1 is ten percent.
    float armorPenetration = 0;
    /// Where the bow was worn when it was added; for the log only.
    HeroSlotType slot = HeroSlotType::RightHand;
};

/// What the health bar shows of one bow.
struct BowUIInfo {
    std::string bowName;
    int remainingActions = 0;
    int interval = 0;
    /// What a shot would carry now: the arrows' damage plus the owner's attack.
    float damage = 0;
    bool hasArrow = false;
};

/// Every worn bow shoots an arrow from the ammunition slot at a random enemy after each N of its wearer's actions.
/// One component holds all the bows; their counters run on across battles.
class BowShootEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(BowShoot:(\d+))", "BowShoot:N", "每N回合消耗1箭矢攻击", "BowShoot:5"},
    };
    /// The seconds of game time between two bows of one volley.
    static constexpr float VolleyDelay = 0.3f;

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    bool AddSource(const EffectSource& source) override;
    bool RemoveSource(const EffectSource& source) override;
    bool StaysWithoutSources() const override { return false; }

    /// A bow already held (the same item instance) is skipped.
    void AddBowData(const std::string& modifiers, const ItemPtr& bowItem);
    void RemoveBowData(const ItemPtr& bowItem);
    bool HasAnyBow() const { return !bows.empty(); }
    int BowCount() const { return static_cast<int>(bows.size()); }
    /// One volley of all bows now; their counters stay as they are.
    void ForceShoot();
    std::vector<BowUIInfo> GetAllBowsUIInfo() const;

    /// Of the first bow.
    int ActionCount() const;
    int ActionsRequired() const;
    int RemainingActions() const { return ActionsRequired() - ActionCount(); }
    float CurrentArrowDamage() const;

    /// The damage and armour penetration (a fraction) that an arrow's own row gives; 0 without them.
    static float GetArrowDamage(const ItemInstance* arrowItem);
    static float GetArrowArmorPenetration(const ItemInstance* arrowItem);

    const std::vector<std::shared_ptr<BowData>>& Bows() const { return bows; }

    /// One of the body's living enemies in the running battle, drawn at random; none outside battles.
    static Ref<Body> FindRandomEnemy(Ref<Body> of);
    /// One arrow of the stack used up; a spent stack leaves the ammunition slot.
    static void UseUpOneArrow(HeroInventory& equipment, const ItemPtr& arrowItem);

protected:
    void OnOwnerAction() override;

private:
    /// Who shoots. A volley keeps its own copy, so that its arrows still fly when a bow, even the last, is taken
    /// off meanwhile.
    struct Archer {
        Ref<Body> owner;
        Ref<Hero> hero;

        void TryShootArrow(BowData& bowData) const;
        void ConsumeArrow(const ItemPtr& arrowItem) const;
        void ConsumeBowDurability(const BowData& bowData) const;
        void DealArrowDamage(Ref<Body> target, float damage, float totalArmorPen, const std::string& arrowName,
                             const std::string& bowName) const;
        float OwnerAttack() const;
        ItemPtr EquippedArrows() const;
    };

    Archer Self() const { return {owner, hero}; }
    static Routine ShootWithDelay(Archer archer, std::vector<std::shared_ptr<BowData>> bowsToShoot);

    std::vector<std::shared_ptr<BowData>> bows;

public:
    RINGPATH_FIELDS(BowShootEffect, EquipmentEffect)
};

} // namespace ringpath::game
