#pragma once

#include "engine/core/Callback.h"
#include "framework/component/QorBehaviour.h"

namespace ringpath::game {

/// The hero's side of the base scene: it shuts an inventory screen left over from the expedition on arrival and opens
/// the backpack on Tab, and it lets the tutorial start its lessons of the base's arrival. The player controller puts it
/// on its node in the base.
class BuildingSceneHeroController : public framework::QorBehaviour {
public:
    /// The inventory screen as a full panel over the scene hero's backpack, equipment and quickbar, with no container
    /// on the left; `onShown` runs once it is filled. Nothing happens without a hero.
    static void 打开背包(Action onShown = {});

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    RINGPATH_FIELDS(BuildingSceneHeroController, QorBehaviour)
};

} // namespace ringpath::game
