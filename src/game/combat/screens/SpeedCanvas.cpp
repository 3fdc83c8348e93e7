#include "game/combat/screens/SpeedCanvas.h"

#include "game/combat/screens/SpeedUI.h"

namespace ringpath::game {

RINGPATH_REGISTER(SpeedCanvas)

Task SpeedCanvas::Load()
{
    return Task::Completed();
}
Ref<SpeedCanvas> SpeedCanvas::singleton()
{
    return nullptr;
}
bool& SpeedCanvas::isQuitting()
{
    static bool quitting = false;
    return quitting;
}
Ref<SpeedUI> SpeedCanvas::GetSpeedUI(Ref<Body>, Ref<ISpeed>)
{
    return nullptr;
}
void SpeedCanvas::HideSpeedUI(Ref<SpeedUI>) {}
void SpeedCanvas::OnCreate() {}
void SpeedCanvas::OnDestroy() {}
void SpeedCanvas::OnQuit() {}

} // namespace ringpath::game
