#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/base/screens/bench/BenchSettings.h"

namespace ringpath::engine {
class Button;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

/// One row of a bench's recipe list: the product's icon and frame and "ID xN", dimmed while the recipe cannot be
/// paid, and a mark while it is selected.
class BenchUnit : public Component {
public:
    OptionalRef<Image> icon;
    OptionalRef<Image> frameImage;
    OptionalRef<Label> countText;
    OptionalRef<Button> button;
    OptionalRef<Node> selectedIndicator;

    void Bind(const BenchEntry& entry, const BenchSettings& settings, Callback<void(BenchEntry)> onSelect);
    /// What the row's picture and text are multiplied by: dimmed while the recipe cannot be paid.
    static Color TintFor(bool canAfford);
    void SetSelected(bool selected);
    void SetInteraction(bool interactable);
    const BenchEntry& Entry() const { return boundEntry; }

protected:
    void OnDestroy() override;

private:
    BenchEntry boundEntry;

    RINGPATH_FIELDS(BenchUnit, Component, icon, frameImage, countText, button, selectedIndicator)
};

} // namespace ringpath::game
