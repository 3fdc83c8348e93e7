#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/render/world/WorldRenderer.h"

namespace ringpath::engine {

/// Text in its node's x-y plane. Lengths are in hundredths of a world unit, as a sprite's pixels are.
class TextMesh : public WorldRenderer {
public:
    std::string text;
    float fontSize = 36;
    /// Centred on the node. With a width the text wraps, and with a height too it shrinks to fit.
    Vector2 box;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    Color outlineColor = Color::black;
    float outlineWidth = 0;

private:
    void Draw(DrawList& list, const WorldView& view) const override;

    mutable TextLayout layout;

    RINGPATH_FIELDS(TextMesh, WorldRenderer, text, fontSize, box, align, verticalAlign, outlineColor, outlineWidth)
};

} // namespace ringpath::engine
