#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace ringpath::engine {
class Button;
class Image;
class Label;
class Slider;
class Sprite;
} // namespace ringpath::engine

namespace ringpath::game {

class GameContext;
class MapBlock;

/// The walk's panel on the map: the play and pause button, the floor and its stage, and how deep the map goes. It
/// hides while the hero is inside a block.
class MapPanel : public Component {
public:
    static constexpr const char* PlayButtonName = "MapPlayButton";

    OptionalRef<Sprite> playIcon;
    OptionalRef<Sprite> pauseIcon;
    OptionalRef<Button> button;
    OptionalRef<Image> iconImage;
    OptionalRef<Node> root;
    OptionalRef<Slider> mapProgressSlider;
    OptionalRef<Label> levelText;

    /// "第{0}层 ({1})" for a depth counted from 0.
    static std::string FloorText(int depth);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnClick();
    void OnEnterBlock(GameContext& context, Ref<MapBlock> block);
    void OnLeaveBlock(GameContext& context, Ref<MapBlock> block);
    void UpdateIcon();
    void UpdateBar();
    void UpdateLevelText();

    RINGPATH_FIELDS(MapPanel, Component, playIcon, pauseIcon, button, iconImage, root, mapProgressSlider, levelText)
};

} // namespace ringpath::game
