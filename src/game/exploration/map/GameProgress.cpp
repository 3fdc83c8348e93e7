#include "game/exploration/map/GameProgress.h"

namespace ringpath::game {

RINGPATH_REGISTER(GameProgress)

void GameProgress::OnCreate() {}
void GameProgress::OnUpdate() {}
void GameProgress::OnDestroy() {}

} // namespace ringpath::game
