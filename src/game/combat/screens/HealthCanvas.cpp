/*
 * Gives empty answers throughout: loading completes at once, each lookup defined here returns
 * none, and creating, destroying or hiding does nothing.
 */
#include "game/combat/screens/HealthCanvas.h"

#include "game/combat/screens/HealthUI.h"

namespace ringpath::game {

RINGPATH_REGISTER(HealthCanvas)

Task HealthCanvas::Load()
{
    return Task::Completed();
}
Ref<HealthCanvas> HealthCanvas::singleton()
{
    return nullptr;
}
Ref<HealthUI> HealthCanvas::GetHealthUI(Ref<Body>)
{
    return nullptr;
}
void HealthCanvas::HideHealthUI(Ref<HealthUI>) {}
Ref<HealthUI> HealthCanvas::GetBodyHealthUI(Ref<Body>) const
{
    return nullptr;
}
void HealthCanvas::OnCreate() {}
void HealthCanvas::OnDestroy() {}

} // namespace ringpath::game
