/*
 * Registers the variant and forwards its lookup straight to BaseCanvas, without consulting the
 * registered active screen.
 */
#include "game/items/screens/InventoryCanvasVariant.h"

namespace ringpath::game {

RINGPATH_REGISTER(InventoryCanvasVariant)

void InventoryCanvasVariant::GetSingleton(Callback<void(Ref<InventoryCanvasVariant>)> callback)
{
    BaseCanvas::GetSingleton<InventoryCanvasVariant>(std::move(callback));
}

} // namespace ringpath::game
