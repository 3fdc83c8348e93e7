#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::engine {

/// A text with its tags taken out: `<color=#RRGGBB>`, `<color=green>`, `<size=70%>`, `<size=40>` and their closing
/// tags. Tags nest, and one left open holds to the end. Between `<noparse>` and `</noparse>` (or the end) nothing is
/// a tag. Anything else in angle brackets stays as text.
struct RichText {
    /// Named colours have one tone for dark panels and one for light ones.
    enum class Ground { Dark, Light };

    /// The look of the characters from `start` up to the next run.
    struct Run {
        int start = 0;
        std::optional<Color> color;
        /// As a share of the text's own size.
        float scale = 1;
    };

    static RichText Parse(std::string_view markup, float fontSize = 36, Ground ground = Ground::Dark);
    static RichText Plain(std::string_view text);
    /// Markup that `Parse` reads back as exactly `text`: a name from outside, set into marked-up text, stays text.
    static std::string Escape(std::string_view text);

    std::u32string characters;
    /// Empty when there are no tags; characters before the first run have the text's own look.
    std::vector<Run> runs;
};

} // namespace ringpath::engine
