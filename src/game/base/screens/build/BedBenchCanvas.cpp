/*
 * Opens the bed's screen through the singleton callback, so opening and showing wait until the
 * screen is handed over, and starts a snapshot save on request.
 */
#include "game/base/screens/build/BedBenchCanvas.h"

#include "game/save/SaveManager.h"

namespace ringpath::game {

RINGPATH_REGISTER(BedBenchCanvas)

void BedBenchCanvas::GetSingleton(Callback<void(Ref<BedBenchCanvas>)> callback)
{
    BaseCanvas::GetSingleton<BedBenchCanvas>(std::move(callback));
}

void BedBenchCanvas::OpenBed()
{
    GetSingleton(Callback<void(Ref<BedBenchCanvas>)>::Unowned([](Ref<BedBenchCanvas> screen) {
        screen->Open(CanvasType::FullPanel, false);
        screen->Show();
    }));
}

void BedBenchCanvas::Save()
{
    // With no save manager the press does nothing.
    if (const Ref<SaveManager> saves = SaveManager::Instance())
        saves->SaveSnapshotAsync();
}

} // namespace ringpath::game
