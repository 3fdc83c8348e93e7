#pragma once

#include "framework/component/QorBehaviour.h"

#include <memory>

namespace ringpath::game {

class AutoSellSettings;
class Body;
class HeroInventory;
class Inventory;
class Quickbar;

/// The player's wolf hero as the rest of the game sees it: a component on the hero's body that owns the backpack,
/// the worn equipment, the quickbar over the backpack, the auto-loot switch and the auto-sell filters. It is rebuilt
/// with its body in every scene.
/// TODO(#10): the hero save module (capture and restore, capacity, overweight, gathering bonuses, item effects).
class Hero : public framework::QorBehaviour {
public:
    static constexpr int DefaultBackpackSlots = 15;
    static constexpr float DefaultBackpackMaxWeight = 8;

    Hero();
    ~Hero() override;

    /// The hero of the current scene, or none.
    static Ref<Hero> SceneHero();

    /// Takes the body it sits on and makes fresh inventories; the equipment applies its items to the body's stats.
    Ref<Hero> Init(Ref<Body> body);
    bool IsOverweight() const;

    /// The body this component sits on.
    Ref<Body> selfBody;
    std::shared_ptr<Inventory> backpack;
    std::shared_ptr<HeroInventory> equipment;
    /// Always refers into the current backpack.
    std::shared_ptr<Quickbar> quickbar;
    bool autoLoot = false;
    /// A threshold that records written before the auto-sell filters carried; -1 for none.
    int autoSellQuality = -1;
    std::shared_ptr<AutoSellSettings> autoSellSettings;

private:
    RINGPATH_FIELDS(Hero, QorBehaviour)
};

} // namespace ringpath::game
