/*
 * Checks which nodes receive pointer events, and in what order, by posting raw mouse, touch and
 * focus input and stepping frames. Listener components on the nodes append a line for each event
 * to one shared vector, and a test compares that vector with the full expected sequence. An
 * unexpected event therefore fails a test just as a missing one does. Tests clear the log between
 * phases, while the pointer stays where the last phase left it, so a later phase may begin without
 * an enter or with an exit.
 */
#include "PointerFixture.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/controls/Button.h"

namespace ringpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down every pointer event that reaches it, as "click Name".
class PointerLog : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public ScrollHandler {
public:
    // Must be set before the first event arrives, since Note writes through it unchecked. The test
    // owns the vector, and Listen sets the pointer right after adding the component.
    std::vector<std::string>* log = nullptr;

protected:
    void Note(std::string_view what, const PointerEvent& event)
    {
        // Just the secondary button is spelled out, so that the common entries stay short.
        const std::string button = event.button == PointerButton::Secondary ? " secondary" : "";
        log->push_back(fmt::format("{} {}{}", what, GetNode()->Name(), button));
    }

private:
    void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
    void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
    void OnScroll(const PointerEvent& event) override { Note(fmt::format("scroll {}", event.scroll.y), event); }

    RINGPATH_FIELDS(PointerLog, Component)
};
RINGPATH_REGISTER(PointerLog)

/// Also drags, and takes drops.
class DragLog : public PointerLog,
                public BeginDragHandler,
                public DragHandler,
                public DropHandler,
                public EndDragHandler {
    void OnBeginDrag(const PointerEvent& event) override { Note("begin-drag", event); }
    // Notes nothing, so that the expected logs do not depend on how many frames a drag takes.
    void OnDrag(const PointerEvent&) override {}
    void OnDrop(const PointerEvent& event) override
    {
        // Note has to come first, because the next line extends the entry that it appended.
        Note("drop", event);
        log->back() += " from " + event.dragged->Name();
    }
    void OnEndDrag(const PointerEvent& event) override { Note("end-drag", event); }

    RINGPATH_FIELDS(DragLog, PointerLog)
};
RINGPATH_REGISTER(DragLog)

/// Notes its updates in the same log, to show what comes first in a frame.
class UpdateLog : public Component {
public:
    std::vector<std::string>* log = nullptr;

private:
    void OnUpdate() override { log->push_back("update"); }

    RINGPATH_FIELDS(UpdateLog, Component)
};
RINGPATH_REGISTER(UpdateLog)

/// Catches the pointer only inside the circle that fits its rectangle.
class Round : public Graphic {
    bool IsHit(Vector2 point) const override
    {
        const RectTransform& rect = *GetRectTransform();
        // The distance is measured from the local origin, with half the width as the radius. With
        // a Round of 100 x 100 in the middle of the canvas, the point 155, 155 lies inside the
        // rectangle but about 64 units from the centre, beyond the 50 that count.
        return glm::length(rect.ScreenToLocal(point)) <= rect.Width() / 2;
    }

    RINGPATH_FIELDS(Round, Graphic)
};
RINGPATH_REGISTER(Round)

class PointerTest : public PointerFixture {
protected:
    /// Two cells of 100 x 100 side by side in a view: "Left" at x 100..200 and "Right" at 200..300, y 150..250.
    void SetUp() override
    {
        PointerFixture::SetUp();
        view = Add(R"(
name: View
RectTransform: {size: [400, 200]}
Image: {}
children:
  - {name: Left, RectTransform: {pos: [-50, 0], size: 100}, Image: {},
     children: [{name: Icon, RectTransform: {size: 50}, Image: {}}]}
  - {name: Right, RectTransform: {pos: [50, 0], size: 100}, Image: {}}
)");
    }

    // Adds a listener of the given type to the node at the path, or to the view itself for an
    // empty path. Calling it twice for one node adds two listeners, which then both write to the
    // log.
    template <class Log = PointerLog>
    Ref<Log> Listen(std::string_view path)
    {
        const Ref<Node> node = path.empty() ? view : view->Find(path);
        const Ref<Log> listener = node->Add<Log>();
        listener->log = &log;
        return listener;
    }

    // The point "left" is also over the Icon, a child without handlers, so events there have to
    // climb to Left. The point "outside" is below the view, whose lower edge is at y 100.
    static constexpr Vector2 left{150, 200}, right{250, 200}, outside{200, 50};
    Ref<Node> view;
    std::vector<std::string> log;
};

TEST_F(PointerTest, AnEventGoesToEveryHandlerOfTheNearestNodeThatHandlesIt)
{
    Listen("Left");
    Listen("Left");
    Listen("");
    // The locked button sits beside the two logs on the same node: it ignores the click itself but
    // does not keep it from them.
    const Ref<Button> locked = view->Find("Left")->Add<Button>();
    locked->SetInteractable(false);
    int clicks = 0;
    locked->onClick.Add(locked, [&] { ++clicks; });

    Tap({150, 200});
    // Entering reports the view and then Left, from the outside in. The press, release and click
    // stop at Left and do not go on to the view.
    EXPECT_THAT(log, ElementsAre("enter View", "enter Left", "enter Left", "down Left", "down Left", "up Left",
                                 "up Left", "click Left", "click Left"));
    EXPECT_EQ(clicks, 0);

    log.clear();
    // This click is sent straight to the Icon without any input, so no enter, down or up comes
    // with it.
    PointerDispatcher::Click(view->Find("Left/Icon"), PointerButton::Secondary);
    EXPECT_THAT(log, ElementsAre("click Left secondary", "click Left secondary"));
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameActiveNode)
{
    Listen("Left");
    Listen("Right");
    MoveTo(left);
    Press();
    MoveTo(right);
    Release();
    // The release goes to the node that was pressed, not to the one under the pointer, and without
    // a click.
    EXPECT_THAT(log, ElementsAre("enter Left", "down Left", "exit Left", "enter Right", "up Left"));

    log.clear();
    Press();
    // No frame passes between the two calls, and the node is active again at the release, so the
    // click still counts.
    view->Find("Right")->SetActive(false);
    view->Find("Right")->SetActive(true);
    Release();
    EXPECT_THAT(log, ElementsAre("down Right", "up Right", "click Right"));

    log.clear();
    Press();
    // A node that is inactive at the release hears neither the up nor a click.
    view->Find("Right")->SetActive(false);
    Release();
    EXPECT_THAT(log, ElementsAre("down Right"));
}

TEST_F(PointerTest, ADragGivesNoClickAndTheDropBubblesToTheViewBeforeTheDragEnds)
{
    Listen<DragLog>("Left");
    Listen<DragLog>("");
    Drag(left, right);
    // Right has no handler for drops, so the drop climbs to the view. The view has no exit,
    // because the pointer stays within its child Right.
    EXPECT_THAT(log, ElementsAre("enter View", "enter Left", "down Left", "begin-drag Left", "exit Left", "up Left",
                                 "drop View from Left", "end-drag Left"));

    // A press that barely moves is still a click.
    log.clear();
    Drag(left, left + Vector2(PointerDispatcher::DragThreshold() / 2, 0));
    EXPECT_THAT(log, ElementsAre("enter Left", "down Left", "up Left", "click Left"));
}

TEST_F(PointerTest, LosingTheFocusEndsAPressOrDragWithoutAClickOrDrop)
{
    Listen<DragLog>("Left");
    Listen<DragLog>("Right");
    MoveTo(left);
    Press();
    Post(raw::FocusLoss{});
    Step();
    MoveTo(right);
    Press();
    MoveTo(left);
    Post(raw::FocusLoss{});
    Step();
    // The first loss of focus ends a plain press, the second a drag that began on Right. In both
    // the node under the pointer gets its exit before the pressed one gets its up.
    EXPECT_THAT(log,
                ElementsAre("enter Left", "down Left", "exit Left", "up Left", "enter Right", "down Right",
                            "exit Right", "enter Left", "begin-drag Right", "exit Left", "up Right", "end-drag Right"));
}

TEST_F(PointerTest, ClicksComeBeforeTheFramesUpdates)
{
    Listen("Left");
    const Ref<UpdateLog> updates = view->Add<UpdateLog>();
    updates->log = &log;
    MoveTo(left);
    Press();
    // Drops the updates that earlier frames logged, so that what is left comes from the single
    // frame of the release.
    log.clear();
    Release();
    EXPECT_THAT(log, ElementsAre("up Left", "click Left", "update"));
}

TEST_F(PointerTest, OnlyWhatCatchesThePointerIsHitAndTheWheelScrollsWhatIsUnderIt)
{
    Listen("");
    const Ref<Node> round = Add("{name: Round, RectTransform: {size: 100}, Round: {}}");
    const Ref<PointerLog> roundLog = round->Add<PointerLog>();
    roundLog->log = &log;
    view->Find("Right")->Get<Image>()->SetPointerTarget(false);

    // This point is in the corner of Round's rectangle but outside its circle, so the tap falls
    // through to what lies behind and ends at the view.
    Tap({155, 155});
    Tap({200, 200});
    Tap(right);
    EXPECT_THAT(log, ElementsAre("enter View", "down View", "up View", "click View", "exit View", "enter Round",
                                 "down Round", "up Round", "click Round", "exit Round", "enter View", "down View",
                                 "up View", "click View"));

    log.clear();
    Post(raw::Wheel{{0, 2}});
    Step();
    EXPECT_THAT(log, ElementsAre("scroll 2 View"));
    EXPECT_TRUE(PointerDispatcher::IsPointerOverUi());
    // Hits are listed from front to back. The point is over Left but beside its Icon, which starts
    // at x 125.
    EXPECT_THAT(HitTest::All({110, 160}), ElementsAre(view->Find("Left")->Get<Image>(), view->Get<Image>()));
    MoveTo(outside);
    EXPECT_FALSE(PointerDispatcher::IsPointerOverUi());
}

TEST_F(PointerTest, EachFingerIsAPointerOfItsOwn)
{
    Listen<DragLog>("Left");
    Listen<DragLog>("Right");
    Post(raw::TouchChange{1, TouchPhase::Began, left});
    Step();
    Post(raw::TouchChange{2, TouchPhase::Began, right});
    Step();
    Post(raw::TouchChange{2, TouchPhase::Ended, right});
    Step();
    Post(raw::TouchChange{1, TouchPhase::Moved, right});
    Step();
    Post(raw::TouchChange{1, TouchPhase::Ended, right});
    Step(2);
    // The second finger presses, clicks and leaves on Right while the first still holds Left, and
    // neither disturbs the other. The first finger then carries its own press over to Right as a
    // drag, and lifting it ends in an exit too.
    EXPECT_THAT(log, ElementsAre("enter Left", "down Left", "enter Right", "down Right", "up Right", "click Right",
                                 "exit Right", "exit Left", "enter Right", "begin-drag Left", "up Left",
                                 "drop Right from Left", "end-drag Left", "exit Right"));
}

} // namespace
} // namespace ringpath
