#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/widgets/FillEnd.h"

namespace ringpath::engine {
class Image;
}

namespace ringpath::game {

/// Keeps a marker at the end of an ordinary image's horizontal fill.
class HorizontalFilledImageFollower : public Component {
public:
    float width = 0;
    OptionalRef<Image> image;
    /// The width of the bar that the fill does not cover.
    float offsetSize = 0;

    void BuiltHighLightChild();
    Ref<RectTransform> HighLightChild() const { return state.highLightChild; }

private:
    void OnUpdate() override;

    FillEnd::State state;

    RINGPATH_FIELDS(HorizontalFilledImageFollower, Component, width, image, offsetSize)
};

} // namespace ringpath::game
