#pragma once

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layouts.h"
#include "support/EngineTest.h"

namespace ringpath {

MATCHER_P4(IsRect, x, y, width, height, "")
{
    const Vector4 error = glm::abs(Vector4(arg.Min(), arg.Size()) - Vector4(x, y, width, height));
    *result_listener << fmt::format("({}, {}) {} x {}", arg.x, arg.y, arg.width, arg.height);
    return glm::all(glm::lessThan(error, Vector4(0.01f)));
}

/// A canvas on a screen of 400 x 400, where a unit is a pixel.
class CanvasFixture : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetSize({400, 400});
        canvas = Spawn("Canvas: {}");
    }

    Ref<Node> Add(std::string_view yaml) { return Spawn(yaml, canvas); }

    /// Where it will be drawn next.
    static Rect PlaceOf(Ref<Node> node)
    {
        Layouts::RebuildAll();
        return node->Get<RectTransform>()->ScreenRect();
    }

    Ref<Node> canvas;
};

} // namespace ringpath
