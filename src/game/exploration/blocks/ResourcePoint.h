#pragma once

#include "game/exploration/blocks/MapBlock.h"

#include <memory>

namespace ringpath::game {

class Inventory;

/// A gathering point (a tree, a pile of stones): a container flagged as a resource point, so that taking from it
/// applies the hero's gathering bonus and wears the gathering tool. Entering it shows it as a box does.
class ResourcePoint : public MapBlock {
public:
    void OnCreate(std::shared_ptr<MapTile> tile, Ref<MapController> mapController) override;
    void ApplyPreview(const PreviewTileInfo& info) override;
    Task HeroEnter(Ref<Hero> hero) override;

    std::shared_ptr<Inventory> inventory() const { return _inventory; }

private:
    std::shared_ptr<Inventory> _inventory;

    RINGPATH_FIELDS(ResourcePoint, MapBlock)
};

} // namespace ringpath::game
