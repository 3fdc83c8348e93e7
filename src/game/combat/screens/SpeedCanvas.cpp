/*
 * Hands out pooled speed bars and takes them back, leaving the overlay's loading and live copy to
 * `BarOverlay`. The pool exists only once `OnCreate` has run with a bar template, so both bar
 * calls check for it. After `OnQuit` sets the quitting flag, `singleton` refuses, while `Existing`
 * does not consult it.
 */
#include "game/combat/screens/SpeedCanvas.h"

#include "game/combat/screens/BarOverlay.h"
#include "game/combat/screens/SpeedUI.h"

namespace ringpath::game {
namespace {

using Overlay = BarOverlay<SpeedCanvas>;

struct Quitting {
    bool isQuitting = false;
};

} // namespace

RINGPATH_REGISTER(SpeedCanvas)

Task SpeedCanvas::Load()
{
    Overlay::StartLoad("SpeedCanvas");
    return Task::Completed();
}

bool& SpeedCanvas::isQuitting()
{
    return Store::Get<Quitting>().isQuitting;
}

Ref<SpeedCanvas> SpeedCanvas::singleton()
{
    if (isQuitting()) {
        Log::Warning("Tried to access SpeedCanvas.singleton during shutdown. Ignored.");
        return nullptr;
    }
    return Overlay::Get();
}

Ref<SpeedCanvas> SpeedCanvas::Existing()
{
    return Overlay::Live();
}

void SpeedCanvas::OnCreate()
{
    // A copy that `Created` turns down, or one without a template, gets no pool, and its
    // `GetSpeedUI` returns null.
    if (Overlay::Created(*this) && speedUIPrefab)
        healthUIs = std::make_unique<framework::SelfGrowthPrefab<SpeedUI>>(speedUIPrefab, true);
}

void SpeedCanvas::OnDestroy()
{
    Overlay::Destroyed(*this);
}

void SpeedCanvas::OnQuit()
{
    isQuitting() = true;
}

Ref<SpeedUI> SpeedCanvas::GetSpeedUI(Ref<Body> body, Ref<ISpeed> speed)
{
    if (!healthUIs)
        return nullptr;
    return healthUIs->GetNext(false)->Init(body, speed);
}

void SpeedCanvas::HideSpeedUI(Ref<SpeedUI> healthUI)
{
    if (healthUI && healthUIs)
        healthUIs->DestroyOnGC(healthUI);
}

} // namespace ringpath::game
