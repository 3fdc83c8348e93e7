#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace ringpath::game {

/// Writes snapshots by itself while the player is at the base. Most changes are collected and saved once two seconds
/// of real time have passed without another; creating or upgrading a building and a change of the ad unlocks save at
/// once. One auto-save runs at a time, and a change still waiting when the game quits is saved then. It exists only
/// while the scene "Building" is loaded.
class BuildingAutoSaveSystem : public Component {
public:
    static constexpr const char* SCENE_NAME = "Building";

    /// None outside the base.
    static Ref<BuildingAutoSaveSystem> Instance();
    /// The start-up hook: from now on every scene load makes or ends the system.
    static void Initialize();
    static void CreateInstance();

    void MarkDirty();
    void SaveNow();

    bool IsPending() const { return _pendingSave; }
    bool IsSaving() const { return _isSaving; }

    /// Seconds of real time.
    float saveDelay = 2;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    static void OnSceneLoadedStatic(const std::string& scene);
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnBuildCreated(const std::string& id, int level);
    void OnUnlockChanged();
    void OnLevelUp(int level);
    Task TriggerAutoSave();

    float _lastChangeTime = 0;
    bool _pendingSave = false;
    bool _isSaving = false;
    int subscribeFrame = -1;
    bool isSubscribed = false;

    RINGPATH_FIELDS(BuildingAutoSaveSystem, Component, saveDelay)
};

} // namespace ringpath::game
