#include "game/combat/screens/SpeedCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/combat/screens/SpeedUI.h"

namespace ringpath::game {
namespace {

struct SpeedCanvasSlot {
    Ref<SpeedCanvas> loaded;
    Ref<SpeedCanvas> live;
    bool isQuitting = false;
};

SpeedCanvasSlot& Overlay()
{
    return Store::Get<SpeedCanvasSlot>();
}

} // namespace

RINGPATH_REGISTER(SpeedCanvas)

Task SpeedCanvas::Load()
{
    Resources::LoadAsync<SpeedCanvas>("UI/SpeedCanvas", [](Ref<SpeedCanvas> loaded) {
        Overlay().loaded = loaded;
        if (loaded)
            Log::Info("UI加载完成：SpeedCanvas");
        else
            Log::Error("界面无法加载：UI/SpeedCanvas");
    });
    return Task::Completed();
}

bool& SpeedCanvas::isQuitting()
{
    return Overlay().isQuitting;
}

Ref<SpeedCanvas> SpeedCanvas::singleton()
{
    SpeedCanvasSlot& slot = Overlay();
    if (slot.isQuitting) {
        Log::Warning("Tried to access SpeedCanvas.singleton during shutdown. Ignored.");
        return nullptr;
    }
    if (!slot.live && slot.loaded)
        slot.live = Instantiate(slot.loaded);
    return slot.live;
}

void SpeedCanvas::OnCreate()
{
    if (GetNode()->IsTemplate())
        return;
    if (!Overlay().live)
        Overlay().live = this;
    if (speedUIPrefab)
        healthUIs = std::make_unique<framework::SelfGrowthPrefab<SpeedUI>>(speedUIPrefab, true);
}

void SpeedCanvas::OnDestroy()
{
    if (Overlay().live == this)
        Overlay().live = nullptr;
}

void SpeedCanvas::OnQuit()
{
    Overlay().isQuitting = true;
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
