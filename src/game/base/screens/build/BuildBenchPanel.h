#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/base/screens/build/BuildBenchCanvas.h"

#include <memory>
#include <vector>

namespace ringpath::framework {
template <class T>
class SelfGrowthPrefab;
}

namespace ringpath::game {

class BuildBenchUnit;

/// The build bench's list: one row per building on offer, from a pool of rows.
class BuildBenchPanel : public Component {
public:
    OptionalRef<Node> contentRoot;
    OptionalRef<BuildBenchUnit> unitTemplate;

    /// Recycles every row, then binds one per entry in order.
    void Show(const std::vector<BuildBenchEntry>& entries, Callback<void(BuildBenchEntry)> onRequestBuild);
    void SetUnitsInteractable(bool interactable);

private:
    framework::SelfGrowthPrefab<BuildBenchUnit>& Units();

    std::shared_ptr<framework::SelfGrowthPrefab<BuildBenchUnit>> unitPool;

    RINGPATH_FIELDS(BuildBenchPanel, Component, contentRoot, unitTemplate)
};

} // namespace ringpath::game
