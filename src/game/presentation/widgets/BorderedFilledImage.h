#pragma once

#include "engine/ui/Image.h"

namespace ringpath::game {

/// A bar whose fill stretches only the centre cell: the end cap keeps its whole size and moves with the end of the
/// fill.
class BorderedFilledImage : public Image {
protected:
    void OnPopulateMesh(DrawMesh& toFill) override;

    RINGPATH_FIELDS(BorderedFilledImage, Image)
};

} // namespace ringpath::game
