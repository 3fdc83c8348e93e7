#include "game/combat/screens/HealthCanvas.h"

#include "game/combat/Body.h"
#include "game/combat/screens/BarOverlay.h"
#include "game/combat/screens/HealthUI.h"

namespace ringpath::game {
namespace {

using Overlay = BarOverlay<HealthCanvas>;

} // namespace

RINGPATH_REGISTER(HealthCanvas)

Task HealthCanvas::Load()
{
    Overlay::StartLoad("HealthCanvas");
    return Task::Completed();
}

Ref<HealthCanvas> HealthCanvas::singleton()
{
    return Overlay::Get();
}

Ref<HealthCanvas> HealthCanvas::Existing()
{
    return Overlay::Live();
}

void HealthCanvas::OnCreate()
{
    if (Overlay::Created(*this) && healthUIPrefab)
        healthUIs = std::make_unique<framework::SelfGrowthPrefab<HealthUI>>(healthUIPrefab, true);
}

void HealthCanvas::OnDestroy()
{
    Overlay::Destroyed(*this);
}

Ref<HealthUI> HealthCanvas::GetHealthUI(Ref<Body> body)
{
    if (!healthUIs || !body)
        return nullptr;
    return healthUIs->GetNext(false)->Init(body);
}

void HealthCanvas::HideHealthUI(Ref<HealthUI> healthUI)
{
    if (!healthUI)
        return;
    healthUI->Dispose();
    if (healthUIs)
        healthUIs->DestroyOnGC(healthUI);
}

Ref<HealthUI> HealthCanvas::GetBodyHealthUI(Ref<Body> body) const
{
    if (!body || !healthUIs)
        return nullptr;
    Ref<HealthUI> found;
    for (const Ref<HealthUI>& bar : healthUIs->units())
        if (bar && bar->selfBody == body)
            found = bar;
    return found;
}

} // namespace ringpath::game
