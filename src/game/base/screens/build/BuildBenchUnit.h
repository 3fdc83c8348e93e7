#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/base/screens/build/BuildBenchCanvas.h"

#include <string>

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

/// One building of the build bench: its name and whether it can be built; unfolded, its materials, owned against
/// needed, and the build button. The row and its button carry the building's name for the tutorial.
class BuildBenchUnit : public Component {
public:
    OptionalRef<Label> nameText;
    OptionalRef<Label> descText;
    OptionalRef<Button> toggleButton;
    OptionalRef<Node> detailPanel;
    OptionalRef<Label> materialsText;
    OptionalRef<Button> buildButton;
    OptionalRef<Label> buildButtonText;
    Color enoughColor{0.55f, 0.76f, 0.29f, 1};
    Color notEnoughColor{0.96f, 0.26f, 0.21f, 1};

    void Bind(const BuildBenchEntry& entry, Callback<void(BuildBenchEntry)> onClick);
    void UpdateDisplay();
    void Toggle();
    void OnBuildClick();
    void SetInteraction(bool interactable);
    /// One line per material: its name and the amount owned, tinted, over the amount needed.
    std::string GetMaterialsText() const;

    const BuildBenchEntry& Entry() const { return _entry; }
    bool IsExpanded() const { return _isExpanded; }
    bool CanBuild() const { return _canBuild; }

protected:
    void OnDestroy() override;

private:
    BuildBenchEntry _entry;
    Callback<void(BuildBenchEntry)> _onClick;
    bool _isExpanded = false;
    bool _canBuild = false;

    RINGPATH_FIELDS(BuildBenchUnit, Component, nameText, descText, toggleButton, detailPanel, materialsText,
                    buildButton, buildButtonText, enoughColor, notEnoughColor, Toggle, OnBuildClick)
};

} // namespace ringpath::game
