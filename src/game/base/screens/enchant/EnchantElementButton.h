#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/items/EnchantmentData.h"

namespace ringpath::engine {
class Button;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

/// One element's button on the enchanting screen: the element's stone, how many of them the player owns, and a light
/// while it is the chosen element.
class EnchantElementButton : public Component {
public:
    static constexpr Color DisabledColor{0.3f, 0.3f, 0.3f, 0.5f};
    static constexpr Color NormalFrameColor{0.3f, 0.3f, 0.3f, 0.8f};
    static constexpr Color SelectedFrameColor{1.0f, 0.85f, 0.0f, 1.0f};

    OptionalRef<Image> iconFrame;
    OptionalRef<Image> icon;
    OptionalRef<Node> light;
    OptionalRef<Label> countText;
    OptionalRef<Button> button;

    void Initialize(ElementType element, Callback<void(ElementType)> onClick);
    /// Red and dimmed at 0.
    void SetCount(int count);
    void SetSelected(bool selected);
    ElementType Element() const { return _element; }
    bool IsSelected() const { return _isSelected; }

private:
    void OnCreate() override;
    void OnClick();

    ElementType _element = ElementType::Metal;
    Callback<void(ElementType)> _onClickCallback;
    bool _isSelected = false;

    RINGPATH_FIELDS(EnchantElementButton, Component, iconFrame, icon, light, countText, button)
};

} // namespace ringpath::game
