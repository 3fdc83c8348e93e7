#include "game/items/screens/QuickbarUI.h"

namespace ringpath::game {

// TODO(#9): registered once the item cell is there to be its template.

void QuickbarUI::OnDrop(const PointerEvent&) {}

void QuickbarUI::OnUpdate() {}

void QuickbarUI::OnDestroy() {}

} // namespace ringpath::game
