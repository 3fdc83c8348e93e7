#pragma once

#include "engine/core/Ref.h"

namespace ringpath::engine {
class Button;
class ScrollView;
} // namespace ringpath::engine

namespace ringpath::game {

/// A strip that scrolls sideways by pages with a left and a right button, each shown only while there is room to go
/// its way. Screens keep the three references and call these from their handlers.
class HorizontalPaging {
public:
    /// The content is wider than its viewport by more than a unit.
    static bool NeedsScrolling(const Ref<ScrollView>& view);
    /// One viewport's width of the normalised position: 1 when the content fits, 0.3 without a view.
    static float PageSize(const Ref<ScrollView>& view);
    static void UpdateButtons(const Ref<ScrollView>& view, const Ref<Button>& left, const Ref<Button>& right);
    /// Moves a page back (-1) or forward (1), within the strip.
    static void Turn(const Ref<ScrollView>& view, int pages);
};

} // namespace ringpath::game
