#pragma once

#include "game/exploration/blocks/MapBlock.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

struct PreviewDropInfo;

/// Gems that go straight into the backpack the first time the hero steps on them, with a floating message; no screen.
/// A gem that the backpack refuses is lost.
class GemDrop : public MapBlock {
public:
    void OnCreate(std::shared_ptr<MapTile> tile, Ref<MapController> mapController) override;
    void ApplyPreview(const PreviewTileInfo& info) override;
    Task HeroEnter(Ref<Hero> hero) override;

    void GiveGemsToHero(Ref<Hero> hero);
    bool IsCollected() const { return _collected; }

private:
    static void ShowPickupMessage(const std::string& itemName, int amount);
    static void ShowBackpackFullMessage(const std::string& itemName);

    std::vector<std::shared_ptr<const PreviewDropInfo>> _drops;
    bool _collected = false;

    RINGPATH_FIELDS(GemDrop, MapBlock)
};

} // namespace ringpath::game
