// Item definitions are read from content.
#include "game/config/ItemData.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "game/config/LocalizationManager.h"

namespace ringpath::game {

RINGPATH_REGISTER(ItemData)

std::string ItemData::DisplayName() const
{
    // A missing table, key or language comes back as a placeholder in angle brackets.
    std::string name = LocalizationManager::Get(itemName + "_itemName", "Item");
    return name.empty() || name.starts_with('<') ? itemName : name;
}

} // namespace ringpath::game
