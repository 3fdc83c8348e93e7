#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/widgets/FillEnd.h"

namespace ringpath::game {

class SlicedFilledImage;

/// Keeps a glow at the end of a sliced bar's fill, or of its second fill while the first is full or empty.
class HighLightFilledImage : public Component {
public:
    float width = 0;
    OptionalRef<SlicedFilledImage> image;

    void BuiltHighLightChild();
    Ref<RectTransform> HighLightChild() const { return state.highLightChild; }

private:
    void OnUpdate() override;

    FillEnd::State state;

    RINGPATH_FIELDS(HighLightFilledImage, Component, width, image)
};

} // namespace ringpath::game
