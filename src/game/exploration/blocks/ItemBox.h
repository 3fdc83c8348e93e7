#pragma once

#include "game/exploration/blocks/MapBlock.h"

#include <memory>
#include <string_view>

namespace ringpath::game {

class Inventory;

/// A loot box: one container, filled once from the drops that the plan gave its cell and topped up with coins when it
/// would be empty. Entering it shows the container beside the hero's in the inventory screen in loot mode; the block
/// is done when that screen closes.
class ItemBox : public MapBlock {
public:
    static constexpr float MaxWeight = 5;
    static constexpr int MaxSlots = 10;

    void OnCreate(std::shared_ptr<MapTile> tile, Ref<MapController> mapController) override;
    void ApplyPreview(const PreviewTileInfo& info) override;
    Task HeroEnter(Ref<Hero> hero) override;
    Task HeroLeave(Ref<Hero> hero) override;
    /// 1 to 4, from the current map's name; 1 without a map.
    virtual int GetCurrentBossChapter() const;
    /// "第四" or "4" in the name is chapter 4, then 3 and 2 alike; anything else is chapter 1.
    static int ChapterOfMapName(std::string_view mapName);

    std::shared_ptr<Inventory> inventory() const { return _inventory; }

protected:
    std::shared_ptr<Inventory> _inventory;

private:
    RINGPATH_FIELDS(ItemBox, MapBlock)
};

/// Never placed by the generator; a template of its own.
class FoodBox : public ItemBox {
    RINGPATH_FIELDS(FoodBox, ItemBox)
};

class ResourceBox : public ItemBox {
    RINGPATH_FIELDS(ResourceBox, ItemBox)
};

class WeaponBox : public ItemBox {
    RINGPATH_FIELDS(WeaponBox, ItemBox)
};

} // namespace ringpath::game
