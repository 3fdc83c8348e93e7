#include "game/exploration/map/MapController.h"

namespace ringpath::game {

RINGPATH_REGISTER(MapController)

void MapController::OnCreate() {}
void MapController::OnStart() {}
void MapController::OnDestroy() {}

} // namespace ringpath::game
