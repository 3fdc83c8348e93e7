#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/base/screens/build/BuildUpgradeCanvas.h"

#include <memory>
#include <string>

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::framework {
template <class T>
class SelfGrowthPrefab;
}

namespace ringpath::game {

class Inventory;
class MaterialSlotUI;

/// The body of the upgrade popup: the building's name, its levels, one material cell per cost item and the button.
class BuildUpgradeUnit : public Component {
public:
    OptionalRef<Label> nameLabel;
    OptionalRef<Label> levelLabel;
    OptionalRef<Node> materialsRoot;
    OptionalRef<MaterialSlotUI> materialTemplate;
    OptionalRef<Button> upgradeButton;
    OptionalRef<Label> buttonText;

    void Bind(const BuildUpgradeEntry& entry, Callback<void(BuildUpgradeEntry)> onUpgrade);
    void ShowMaterials(const BuildUpgradeEntry& entry);
    /// Backpack and warehouse together; 0 for a name without a definition.
    static int CountItem(const std::string& itemName, Ref<Hero> hero, const Inventory* warehouse);

    const BuildUpgradeEntry& BoundEntry() const { return boundEntry; }

protected:
    void OnDestroy() override;

private:
    framework::SelfGrowthPrefab<MaterialSlotUI>& Cells();

    std::shared_ptr<framework::SelfGrowthPrefab<MaterialSlotUI>> cellPool;
    BuildUpgradeEntry boundEntry;
    Callback<void(BuildUpgradeEntry)> onClick;

    RINGPATH_FIELDS(BuildUpgradeUnit, Component, nameLabel, levelLabel, materialsRoot, materialTemplate, upgradeButton,
                    buttonText)
};

} // namespace ringpath::game
