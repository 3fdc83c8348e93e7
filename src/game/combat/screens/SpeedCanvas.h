#pragma once

#include "engine/async/Task.h"
#include "framework/component/QorBehaviour.h"
#include "framework/pools/SelfGrowthPrefab.h"

#include <memory>

namespace ringpath::game {

class Body;
class ISpeed;
class SpeedUI;

/// The overlay that holds the speed bars of a battle, pooled. Loaded once at start-up, made in a scene on its first
/// request, and refused once the game has begun to quit.
class SpeedCanvas : public framework::QorBehaviour {
public:
    /// Starts loading the template and completes at once.
    static Task Load();
    /// None while quitting, with a warning, and before the template has loaded.
    static Ref<SpeedCanvas> singleton();
    /// The live copy if a scene has one, never made here: for letting go of bars, which must not make an overlay,
    /// least of all while the game quits.
    static Ref<SpeedCanvas> Existing();
    static bool& isQuitting();

    /// `speed` is the body's AI.
    Ref<SpeedUI> GetSpeedUI(Ref<Body> body, Ref<ISpeed> speed);
    void HideSpeedUI(Ref<SpeedUI> healthUI);
    /// Nothing keeps bars by body.
    Ref<SpeedUI> GetBodySpeedUI(Ref<Body>) const { return nullptr; }

    Ref<SpeedUI> speedUIPrefab;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    std::unique_ptr<framework::SelfGrowthPrefab<SpeedUI>> healthUIs;

    RINGPATH_FIELDS(SpeedCanvas, framework::QorBehaviour, speedUIPrefab)
};

} // namespace ringpath::game
