#pragma once

#include "game/presentation/widgets/SlicedFilledImage.h"

namespace ringpath::game {

/// A slice turned inside out: the centre cell keeps the size it has in the sprite, in the middle of the rectangle, and
/// the border cells stretch from the edges to it. A rectangle smaller than that centre is drawn folded, unguarded.
class AntiSlicedImage : public SlicedFilledImage {
protected:
    void OnPopulateMesh(DrawMesh& toFill) override;

    RINGPATH_FIELDS(AntiSlicedImage, SlicedFilledImage)
};

} // namespace ringpath::game
