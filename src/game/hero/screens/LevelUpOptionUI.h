#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/hero/LevelUpOption.h"

namespace ringpath::engine {
class Button;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

/// One offered bonus on the hero screen: its title, its quality, a background in the quality's colour that lights
/// up when the card is selected, and a mark.
class LevelUpOptionUI : public Component {
public:
    void Setup(const LevelUpOption& option);
    void SetSelected(bool selected);
    void SetClickCallback(Action callback) { _onClick = std::move(callback); }

    OptionalRef<Label> titleText;
    OptionalRef<Label> contentText;
    OptionalRef<Image> backgroundImage;
    OptionalRef<Button> button;
    OptionalRef<Node> selectedMark;
    Color blueColor{0.3f, 0.5f, 0.8f, 1};
    Color yellowColor{0.9f, 0.7f, 0.2f, 1};
    Color redColor{0.9f, 0.3f, 0.2f, 1};

private:
    void OnCreate() override;

    Action _onClick;
    Color _baseColor{0.3f, 0.5f, 0.8f, 1};

    RINGPATH_FIELDS(LevelUpOptionUI, Component, titleText, contentText, backgroundImage, button, selectedMark,
                    blueColor, yellowColor, redColor)
};

} // namespace ringpath::game
