#pragma once

#include "game/items/screens/InventoryCanvas.h"

namespace ringpath::game {

/// A second inventory screen with a template of its own, loaded on request; nothing in the game opens it.
class InventoryCanvasVariant : public InventoryCanvas {
public:
    static void GetSingleton(Callback<void(Ref<InventoryCanvasVariant>)> callback);

private:
    RINGPATH_FIELDS(InventoryCanvasVariant, InventoryCanvas)
};

} // namespace ringpath::game
