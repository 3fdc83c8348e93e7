#pragma once

#include "game/config/ItemData.h"
#include "game/exploration/blocks/MapBlock.h"

#include <string>

namespace ringpath::game {

class ItemInstance;
class MapConfig;

/// A way from the current map into a sub-map. Entering it opens a dialog with the sub-map's name and floors; going
/// in wears one ticket item by `TicketDurabilityCost`, and the map controller switches the map.
class SubMapEntry : public MapBlock {
public:
    static constexpr float TicketDurabilityCost = 10;

    void ApplyPreview(const PreviewTileInfo& info) override;
    Task HeroEnter(Ref<Hero> hero) override;

    void ConsumeTicketAndEnter();
    void EnterSubMap();
    Ref<MapConfig> subMapConfig() const { return _subMapConfig; }

private:
    static void ConsumeTicketFromBackpack(Ref<Hero> hero, const std::shared_ptr<ItemInstance>& item,
                                          const std::string& itemName);
    static void ConsumeTicketFromEquipment(Ref<Hero> hero, const std::shared_ptr<ItemInstance>& item,
                                           HeroSlotType slotType, const std::string& itemName);

    Ref<MapConfig> _subMapConfig;

    RINGPATH_FIELDS(SubMapEntry, MapBlock)
};

} // namespace ringpath::game
