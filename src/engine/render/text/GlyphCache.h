#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/text/Fonts.h"

#include <unordered_map>

namespace ringpath::engine {

/// Keeps glyphs in the atlas, one picture for each pixel size, dilation and outline in use.
class GlyphCache {
public:
    /// In pixels.
    static constexpr float largestSize = 512;

    /// In pixels.
    struct Look {
        float size = 0;
        float dilation = 0;
        /// Above 0, asks for the outline that goes under the glyph instead of the glyph.
        float outline = 0;
    };

    struct Entry {
        AtlasRegion region;
        /// From the pen on the baseline; empty for a blank.
        Rect rect;
    };

    static const Entry& Get(Glyph glyph, Look look);

private:
    std::unordered_map<std::uint64_t, Entry> entries;
    int generation = 0;
};

} // namespace ringpath::engine
