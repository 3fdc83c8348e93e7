#include "game/combat/screens/HealthCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/combat/Body.h"
#include "game/combat/screens/HealthUI.h"

namespace ringpath::game {
namespace {

struct HealthCanvasSlot {
    Ref<HealthCanvas> loaded;
    Ref<HealthCanvas> live;
};

HealthCanvasSlot& Overlay()
{
    return Store::Get<HealthCanvasSlot>();
}

} // namespace

RINGPATH_REGISTER(HealthCanvas)

Task HealthCanvas::Load()
{
    Resources::LoadAsync<HealthCanvas>("UI/HealthCanvas", [](Ref<HealthCanvas> loaded) {
        Overlay().loaded = loaded;
        if (loaded)
            Log::Info("UI加载完成：HealthCanvas");
        else
            Log::Error("界面无法加载：UI/HealthCanvas");
    });
    return Task::Completed();
}

Ref<HealthCanvas> HealthCanvas::singleton()
{
    HealthCanvasSlot& slot = Overlay();
    if (!slot.live && slot.loaded)
        slot.live = Instantiate(slot.loaded);
    return slot.live;
}

Ref<HealthCanvas> HealthCanvas::Existing()
{
    return Overlay().live;
}

void HealthCanvas::OnCreate()
{
    if (GetNode()->IsTemplate())
        return;
    if (!Overlay().live)
        Overlay().live = this;
    if (healthUIPrefab)
        healthUIs = std::make_unique<framework::SelfGrowthPrefab<HealthUI>>(healthUIPrefab, true);
}

void HealthCanvas::OnDestroy()
{
    if (Overlay().live == this)
        Overlay().live = nullptr;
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
