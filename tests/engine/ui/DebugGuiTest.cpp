/*
 * Tests panels that are described anew in each update by a callback, here a function that each
 * test supplies. Show puts the panel up and steps, Click posts pointer events in pixels, and
 * CaptionOf finds where a text was laid out so that tests can aim at it. Pointer positions count y
 * from the bottom, while areas and captured pictures count it from the top.
 */
#include "engine/ui/debug/DebugGui.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/debug/DebugLayer.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

/// Describes whatever panel the test gives it.
class DebugPanel : public Component {
public:
    std::function<void()> describe;
    int pressesSeenByGame = 0;

private:
    void OnUpdate() override
    {
        // The press is read before the panel is described in this update, so a press that belongs
        // to the panel must already be hidden from the game by then.
        pressesSeenByGame += Input::IsPointerDown();
        describe();
    }
};

/// The screen is 540 by 960, so a unit is half a pixel.
class DebugGuiTest : public EngineTest {
protected:
    void Show(std::function<void()> describe)
    {
        panel = Node::Create("Panel")->Add<DebugPanel>();
        // Must be set before the first step, as calling an empty std::function throws.
        panel->describe = std::move(describe);
        Step(2);
    }

    // Takes the first caption with exactly this text and throws if there is none. Tests ask again
    // after stepping instead of keeping the reference.
    static const DebugLayer::Caption& CaptionOf(std::string_view text)
    {
        for (const DebugLayer::Caption& caption : DebugLayer::Captions())
            if (caption.layout.GetText() == text)
                return caption;
        throw Error(fmt::format("no panel shows {}", text));
    }

    void Click(Vector2 point)
    {
        Input::Post(raw::PointerMove{point});
        Input::Post(raw::ButtonChange{PointerButton::Primary, true});
        Input::Post(raw::ButtonChange{PointerButton::Primary, false});
        Step(3);
    }

    static constexpr Rect area{100, 200, 600, 800};
    Ref<DebugPanel> panel;
};

TEST_F(DebugGuiTest, AClickOnAPanelIsItsOwnAndNotTheGames)
{
    std::vector<int> clicks;
    // Both buttons have the same caption, so they can be told apart only by their place in the
    // row.
    Show([&] {
        DebugGui::Area(area, [&] {
            DebugGui::Row([&] {
                for (const int index : {0, 1})
                    if (DebugGui::Button("加一", {200, 100}))
                        clicks.push_back(index);
            });
        });
    });
    // In units this is (400, 250) from the top left: 200 * 2 and (960 - 835) * 2. The second
    // button spans x 300 to 500 and y 200 to 300.
    const Vector2 secondButton{200, 835};
    Click(secondButton);
    EXPECT_THAT(clicks, testing::ElementsAre(1));
    EXPECT_EQ(panel->pressesSeenByGame, 0);

    Click({500, 100});
    EXPECT_EQ(panel->pressesSeenByGame, 1);

    // After one step without a description the same point belongs to the game again.
    panel->describe = [] {};
    Step();
    Click(secondButton);
    EXPECT_EQ(panel->pressesSeenByGame, 2);
    EXPECT_THAT(clicks, testing::SizeIs(1));
}

TEST_F(DebugGuiTest, AGridInAScrollViewIsPickedFromWhereItShows)
{
    const std::vector<std::string> names{"鹿", "狼", "熊", "蛇", "鹰", "虎"};
    int selected = 0;
    Vector2 scroll;
    Show([&] {
        DebugGui::Area(area, [&] {
            DebugGui::ScrollView(scroll, {0, 200},
                                 [&] { selected = DebugGui::SelectionGrid(selected, names, 3, 500); });
        });
    });
    EXPECT_TRUE(CaptionOf("鹰").visibleRect.IsEmpty());
    // The caption has a place in the layout but is scrolled out of the view, so a click there must
    // not select it.
    Click(CaptionOf("鹰").rect.Center());
    EXPECT_EQ(selected, 0);

    Input::Post(raw::PointerMove{CaptionOf("狼").visibleRect.Center()});
    // The grid is 500 high in a view of 200, so scrolling stops at 300. That brings the second
    // row, with index 4, into view.
    Input::Post(raw::Wheel{{0, -20}});
    Step(3);
    EXPECT_NEAR(scroll.y, 300, 2);
    Click(CaptionOf("鹰").visibleRect.Center());
    EXPECT_EQ(selected, 4);

    // The offset lives in the test's variable, so writing to it scrolls the view.
    scroll.y = 0;
    Step(3);
    EXPECT_TRUE(CaptionOf("鹰").visibleRect.IsEmpty());
}

TEST_F(DebugGuiTest, APanelIsDrawnForAsLongAsItIsDescribed)
{
    const Picture bare = Renderer::Capture();
    Show([] {
        DebugGui::Box(area, "战斗");
        DebugGui::Area({100, 400, 600, 200}, [] { DebugGui::Label("■", {.fontSize = 100, .color = {1, 0, 0, 1}}); });
    });
    const Picture shown = Renderer::Capture();
    // The box ends at 1000 units, which is pixel row 500: row 480 is inside and row 520 is not.
    EXPECT_NE(shown.At(60, 480), bare.At(60, 480));
    EXPECT_EQ(shown.At(60, 520), bare.At(60, 520));
    EXPECT_EQ(shown.At(75, 230), (Color32{255, 0, 0, 255}));

    panel->SetEnabled(false);
    Step();
    EXPECT_TRUE(Renderer::Capture() == bare);
}

TEST_F(DebugGuiTest, APanelThatThrowsHalfwayLeavesTheLayerWorking)
{
    bool isBroken = true;
    int clicks = 0;
    Show([&] {
        DebugGui::Area(area, [&] {
            // The exchange makes just the first description throw, inside a row inside an area.
            // The second of Show's two steps then describes the panel to its end, so the button
            // exists when it is looked up.
            DebugGui::Row([&] { Require(!std::exchange(isBroken, false), "no hero"); });
            clicks += DebugGui::Button("开始");
        });
    });
    ExpectError("no hero");
    Click(CaptionOf("开始").rect.Center());
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace ringpath
