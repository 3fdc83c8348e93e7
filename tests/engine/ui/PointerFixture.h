#pragma once

#include "CanvasFixture.h"
#include "engine/input/Input.h"

namespace ringpath {

/// A canvas of 400 x 400 and a mouse that the test moves, one frame for each step.
class PointerFixture : public CanvasFixture {
protected:
    static void Post(InputEvent event) { Input::Post(std::move(event)); }

    void MoveTo(Vector2 point)
    {
        Post(raw::PointerMove{point});
        Step();
    }
    void Press(PointerButton button = PointerButton::Primary)
    {
        Post(raw::ButtonChange{button, true});
        Step();
    }
    void Release(PointerButton button = PointerButton::Primary)
    {
        Post(raw::ButtonChange{button, false});
        Step();
    }
    void Tap(Vector2 point, PointerButton button = PointerButton::Primary)
    {
        MoveTo(point);
        Press(button);
        Release(button);
    }
    /// Presses at one point and lets go at the other, moving there in a few frames.
    void Drag(Vector2 from, Vector2 to, int frames = 4)
    {
        MoveTo(from);
        Press();
        for (int i = 1; i <= frames; ++i)
            MoveTo(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Release();
    }
};

} // namespace ringpath
