// Item definitions are read from content.
#include "game/config/ItemData.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Sprite.h"

namespace ringpath::game {

RINGPATH_REGISTER(ItemData)

} // namespace ringpath::game
