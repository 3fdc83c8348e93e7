#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ringpath::game {

class BaseCanvas;

/// The column of toast lines, which stands at the first of its places where the lines shown cover no control or text of
/// the screens below, or else wherever they cover none, or else where they cover the fewest: it looks again each time
/// the count of lines changes or another screen comes to the top, and every half second while lines are shown.
class ToastStack : public Component {
public:
    /// The column's top edge, in layout units below the screen's top, in the order tried.
    std::vector<float> places;

    /// The first place where a column of `size` in layout units, centred across `screen`, meets none of `controls`;
    /// else the highest place anywhere on the screen where it meets none; else the first of the places where it meets
    /// the fewest. A place too low for the column is raised until the column's foot stands a little above the screen's
    /// edge. `screen` and `controls` are in screen pixels, y up;
    /// `scale` is pixels per layout unit.
    static float ChoosePlace(const std::vector<float>& places, Vector2 size, const Rect& screen, float scale,
                             const std::vector<Rect>& controls);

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
