#include "game/save/SaveModule.h"

#include "game/save/SaveManager.h"

namespace ringpath::game {

void SaveModule::ForceReload()
{
    hasRestored = false;
    TryRestoreData();
}

void SaveModule::OnCreate()
{
    SaveManager::Instance()->RegisterModule(*this);
}

void SaveModule::OnStart()
{
    TryRestoreData();
}

void SaveModule::OnDestroy()
{
    if (!SaveManager::HasInstance())
        return;
    // A refused duplicate holds nobody's state, and a module that has not settled would hand over a blank one.
    const Ref<SaveManager> manager = SaveManager::Instance();
    if (!manager->IsRegistered(*this))
        return;
    struct Unregister {
        SaveManager& manager;
        SaveModule& module;
        ~Unregister() { manager.UnregisterModule(module); }
    } unregister{*manager, *this};
    if (isSettled)
        manager->UpdatePendingData(ModuleID(), CaptureQuietly());
}

RINGPATH_REGISTER(SaveModule)

} // namespace ringpath::game
