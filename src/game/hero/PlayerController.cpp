#include "game/hero/PlayerController.h"

#include "game/hero/Hero.h"

namespace ringpath::game {

RINGPATH_REGISTER(PlayerController)

void PlayerController::OpenEnemySheet() {}
void PlayerController::OnCreate() {}
void PlayerController::OnUpdate() {}
void PlayerController::OnDestroy() {}

} // namespace ringpath::game
