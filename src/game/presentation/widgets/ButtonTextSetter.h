#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

/// Tints the texts on its button by whether the button can be used, keeping each text's alpha.
class ButtonTextSetter : public Component {
public:
    Color interactableColor = Color::white;
    Color disinteractableColor = Color::gray;

    static Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Apply();

    Ref<Button> button;
    std::vector<Ref<Label>> texts;
    bool lastInteractable = false;

    RINGPATH_FIELDS(ButtonTextSetter, Component, interactableColor, disinteractableColor)
};

} // namespace ringpath::game
