#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ringpath::game {

class BaseCanvas;

/// The column of toast lines, which stands where the lines shown cover no control, title or text of the screens below,
/// or else none of their controls and titles (see `ChoosePlace`): it looks again each time the count of lines changes
/// or another screen comes to the top, and every half second while lines are shown.
class ToastStack : public Component {
public:
    /// The column's top edge, in layout units below the screen's top, in the order tried.
    std::vector<float> places;

    /// Where a column of `size` in layout units, centred across `screen`, stands: at the first of the places where it
    /// meets none of `controls` and `texts`, else at the highest place anywhere on the screen where it meets none;
    /// else the same for `controls` alone; else at the first of the places where it meets the fewest of both. A place
    /// too low for the column is raised until the column's foot stands a little above the screen's edge. `screen` and
    /// the rectangles are in screen pixels, y up; `scale` is pixels per layout unit.
    static float ChoosePlace(const std::vector<float>& places, Vector2 size, const Rect& screen, float scale,
                             const std::vector<Rect>& controls, const std::vector<Rect>& texts = {});

protected:
    void OnLateUpdate() override;

private:
    void Settle(int lines);

    int shownLines = 0;
    /// The screen on top when the column last looked, and the seconds until it looks again after that changed.
    Ref<BaseCanvas> shownOver;
    float settleIn = -1;
    float lookAgainIn = 0;

    RINGPATH_FIELDS(ToastStack, Component, places)
};

} // namespace ringpath::game
