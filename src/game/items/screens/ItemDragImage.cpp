#include "game/items/screens/ItemDragImage.h"

#include "engine/ui/Image.h"

namespace ringpath::game {

RINGPATH_REGISTER(ItemDragImage)

void ItemDragImage::OnCreate() {}

} // namespace ringpath::game
