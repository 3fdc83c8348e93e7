#include "game/items/screens/InventoryCanvas.h"

#include "engine/ui/Group.h"
#include "engine/ui/controls/Button.h"
#include "game/items/screens/ItemDragImage.h"

namespace ringpath::game {

RINGPATH_REGISTER(InventoryCanvas)

void InventoryCanvas::OnCreate()
{
    BaseCanvas::OnCreate();
}

void InventoryCanvas::Open(CanvasType type, bool isManagerCommand)
{
    BaseCanvas::Open(type, isManagerCommand);
}

void InventoryCanvas::Close(bool isManagerCommand)
{
    BaseCanvas::Close(isManagerCommand);
}

void InventoryCanvas::OnPointerClick(const PointerEvent&) {}

void InventoryCanvas::OnCharacterInfoButtonClick() {}

} // namespace ringpath::game
