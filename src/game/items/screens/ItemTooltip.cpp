#include "game/items/screens/ItemTooltip.h"

#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"

namespace ringpath::game {

RINGPATH_REGISTER(ItemTooltip)

void ItemTooltip::OnCreate() {}

void ItemTooltip::OnLateUpdate() {}

} // namespace ringpath::game
