#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>

namespace ringpath::game {

/// The experience gathered on an expedition and not yet settled: the hero gets it only on evacuating, and a defeat
/// throws it away. The map controller adds it in the exploration scene, where alone it lives; it is not saved.
class ExploreExpManager : public Component {
public:
    /// The live manager, or none.
    static ExploreExpManager* Instance();

    int PendingExp() const { return pendingExp; }
    Event<int> OnPendingExpChanged;

    void StartExplore();
    /// Amounts of 0 or less are ignored.
    void AddPendingExp(int amount);
    /// Hands what is pending to the hero's level, if there is one, and then runs the callback in every case.
    void SettleExp(std::function<void()> onComplete = {});
    void ClearPendingExp();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetPending(int amount);

    int pendingExp = 0;

    RINGPATH_FIELDS(ExploreExpManager, Component)
};

} // namespace ringpath::game
