#pragma once

#include "engine/render/Picture.h"

#include <string>

namespace ringpath::engine {

/// A drawing in SVG: paths, basic shapes, groups, transforms, strokes and gradients. The rasteriser knows no text,
/// filters, masks, clip paths or `<use>`.
class Svg {
public:
    /// Without an `<svg>` tag, the text is the inside of a drawing of `bareSize`. Throws `FormatError` for a drawing
    /// that does not tell its size.
    explicit Svg(std::string_view source, Vector2 bareSize = {});

    Vector2 Size() const { return size; }
    /// Stretches it to fill the picture.
    Picture Rasterize(Vector2Int pixels) const;

private:
    Vector2 size;
    std::string viewBox;
    /// What lies around the end of the opening tag, where the wanted size is put in.
    std::string head;
    std::string body;
};

} // namespace ringpath::engine
