#include "check/Check.h"
#include "engine/render/Sprite.h"

namespace ringpath::check {

/// Loading reads only a picture's size.
RINGPATH_CHECK(EverySpriteCanBeDrawn)
{
    for (const Ref<Sprite> sprite : Resources::LoadAll<Sprite>(""))
        Guarded(sprite, [&] { sprite->Rasterize({16, 16}); });
}

} // namespace ringpath::check
