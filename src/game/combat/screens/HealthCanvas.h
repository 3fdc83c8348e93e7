#pragma once

#include "engine/async/Task.h"
#include "framework/component/QorBehaviour.h"
#include "framework/pools/SelfGrowthPrefab.h"

#include <memory>

namespace ringpath::game {

class Body;
class HealthUI;

/// The overlay that holds the health bars of a battle, pooled. It is loaded once at start-up and made in a scene on
/// its first request; a scene change takes it away.
class HealthCanvas : public framework::QorBehaviour {
public:
    /// Starts loading the template and completes at once.
    static Task Load();
    /// The live overlay, made from the template when there is none; none before the template has loaded.
    static Ref<HealthCanvas> singleton();
    /// The live overlay, never made here.
    static Ref<HealthCanvas> Existing();

    /// A free bar, bound to the body.
    Ref<HealthUI> GetHealthUI(Ref<Body> body);
    void HideHealthUI(Ref<HealthUI> healthUI);
    /// The last bar in pool order bound to the body, free ones included; none for no body.
    Ref<HealthUI> GetBodyHealthUI(Ref<Body> body) const;
    /// Each bar that is shown, in pool order.
    template <class Action>
    void ForeachBar(Action&& action) const
    {
        if (healthUIs)
            healthUIs->Foreach(std::forward<Action>(action));
    }

    /// The bar template in the overlay, which is also its first bar.
    Ref<HealthUI> healthUIPrefab;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<framework::SelfGrowthPrefab<HealthUI>> healthUIs;

    RINGPATH_FIELDS(HealthCanvas, framework::QorBehaviour, healthUIPrefab)
};

} // namespace ringpath::game
