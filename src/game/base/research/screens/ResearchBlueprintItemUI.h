/*
 * Declares a list row that reports clicks but does not decide whether it is selected. Its owner
 * fills it with Setup, compares Blueprint() with the chosen stack and answers through SetSelected.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace ringpath::engine {
class Button;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class ItemInstance;

/// One blueprint stack in the research bench's list: icon, quality frame, name and the formula it unlocks.
class ResearchBlueprintItemUI : public Component {
public:
    OptionalRef<Image> iconImage;
    OptionalRef<Image> frameImage;
    OptionalRef<Label> nameText;
    OptionalRef<Label> descText;
    OptionalRef<Button> selectButton;
    OptionalRef<Node> selectedIndicator;

    // An empty recipeId leaves only the label's prefix, and the row always ends up unselected.
    void Setup(std::shared_ptr<ItemInstance> blueprint, const std::optional<std::string>& recipeId,
               Callback<void(std::shared_ptr<ItemInstance>)> onSelect);
    void SetSelected(bool selected);
    void OnSelectButtonClick();

    // Returns the very pointer given to Setup, so owners can tell rows apart by identity.
    const std::shared_ptr<ItemInstance>& Blueprint() const { return _blueprint; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<ItemInstance> _blueprint;
    // May be empty, in which case a click does nothing.
    Callback<void(std::shared_ptr<ItemInstance>)> _onSelect;

    RINGPATH_FIELDS(ResearchBlueprintItemUI, Component, iconImage, frameImage, nameText, descText, selectButton,
                    selectedIndicator)
};

} // namespace ringpath::game
