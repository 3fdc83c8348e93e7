/*
 * Checks the grid of building cards: where cards are placed, how a press becomes a tap or a drag,
 * and how drops, page turns and hovering move them. Pointer events are given straight to a card,
 * and a held pointer is repeated each frame, because dragging follows those calls. A card has a
 * global place from 0 to 26 and, while its page is shown, one of nine slot objects that the pages
 * share. The tests compare the two, since a move must keep them in step.
 */
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/base/BaseFixture.h"
#include "game/base/CardGridController.h"
#include "game/base/CardGridSlot.h"
#include "game/base/screens/BuildSceneCanvas.h"
#include "game/base/screens/bench/CampfireCanvas.h"
#include "game/exploration/screens/PortalCanvas.h"

namespace ringpath::game {
namespace {

class CardGridTest : public BaseFixture {
protected:
    /// Straight down onto the ground at (x, z), as the base's camera looks.
    static WorldPointerEvent PointerAt(Vector3 point)
    {
        return {.ray = {.origin = {point.x, 10, point.z}, .direction = {0, -1, 0}}};
    }

    // The index is local to the page; the same nine slots serve all pages.
    static Vector3 SlotPosition(int local) { return Grid()->GetSlot(local)->GetNode()->Position(); }

    /// Presses the card, holds it past the drag threshold, carries it to `to` and lets go there.
    void DragTo(const Ref<BuildingCard>& card, Vector3 to, float holdAtTarget = 0.1f)
    {
        card->OnWorldPointerDown(PointerAt(card->GetNode()->Position()));
        // Held in place slightly beyond the threshold, so that the drag has begun before the card
        // is carried anywhere.
        Hold(card, card->GetNode()->Position(), card->dragThreshold + 0.05f);
        ASSERT_TRUE(card->IsDragging());
        Hold(card, to, holdAtTarget);
        card->OnWorldPointerUp(PointerAt(to));
        // Lets the card finish its glide, so that callers can compare positions.
        StepSeconds(1);
    }

    void Hold(const Ref<BuildingCard>& card, Vector3 at, float seconds)
    {
        // Sends the held event before each frame, for as many frames as cover the time. A single
        // event followed by a long wait would not carry the card along.
        for (float held = 0; held < seconds; held += frameSeconds) {
            card->OnWorldPointerHeld(PointerAt(at));
            Step();
        }
    }

    void FillTo(int cards)
    {
        // The count includes the two starting cards, so FillTo(9) adds seven campfires. Keep the
        // target at 27 or less, the number of places.
        while (Grid()->BuildingCount() < cards)
            Builds()->CreateBuild("篝火", -1, 1);
    }
};

TEST_F(CardGridTest, ThePageLaysOutNineSlotsThreeColumnsWide)
{
    EnterBase();
    // Three columns of 1.2 are 3.6 wide, so the left edge is 1.8 from the middle.
    EXPECT_FLOAT_EQ(Grid()->GridLeftEdge(), -1.8f);
    const Vector3 centre = SlotPosition(4);
    EXPECT_NEAR(SlotPosition(3).x - centre.x, -1.2f, 1e-4f);
    EXPECT_NEAR(SlotPosition(5).x - centre.x, 1.2f, 1e-4f);
    // Compared without sign, so the test does not depend on which way the rows run.
    EXPECT_NEAR(std::abs(SlotPosition(1).z - centre.z), 1.2f, 1e-4f);
    // Named by row and column: 7 = 2 * 3 + 1.
    EXPECT_EQ(Grid()->GetSlot(7)->GetNode()->Name(), "Slot_2_1");
    EXPECT_FALSE(Grid()->GetSlot(9));
    // The pointer need not be exactly on a slot: 0.5 away is still near enough, while 0.85 below
    // is too far.
    EXPECT_EQ(Grid()->FindNearestSlot(centre + Vector3(0.5f, 0, 0)), Grid()->GetSlot(4));
    EXPECT_FALSE(Grid()->FindNearestSlot(centre + Vector3(0.6f, 0, 0.6f))) << "0.85 away";
}

TEST_F(CardGridTest, ATakenOrNegativePlaceIsFilledQuietlyAndOneBeyondTheGridWithAWarning)
{
    EnterBase();
    // The new game's portal and build bench hold places 1 and 4.
    EXPECT_EQ(Grid()->GetCard(Builds()->CreateBuild("篝火", 4, 1))->globalSlotIndex, 0);
    // With 0, 1 and 4 taken, the lowest free place is 2.
    EXPECT_EQ(Grid()->GetCard(Builds()->CreateBuild("熔炉", -1, 1))->globalSlotIndex, 2);
    EXPECT_FALSE(WasLogged("不存在"));
    // The first index past the last place, 26.
    const Ref<BuildingCard> far = Grid()->GetCard(Builds()->CreateBuild("床", 27, 1));
    EXPECT_EQ(far->globalSlotIndex, 3);
    EXPECT_EQ(far->currentSlot, Grid()->GetSlot(3));
    EXPECT_TRUE(WasLogged("[CardGrid] 槽位27不存在，改放到空槽位"));
}

TEST_F(CardGridTest, AShortPressOpensTheBuildingAndALongOnePicksTheCardUp)
{
    EnterBase();
    const Ref<BuildingCard> portal = CardOf("传送门");
    portal->OnWorldPointerDown(PointerAt(portal->GetNode()->Position()));
    // Past 0.3 s, where the ring appears, but short of the 0.6 s at which a drag begins, so the
    // release still counts as a tap.
    StepSeconds(0.45f);
    portal->OnWorldPointerUp(PointerAt(portal->GetNode()->Position()));
    EXPECT_FALSE(portal->IsDragging());
    EXPECT_TRUE(WasLogged("传送门 被交互"));
    StepSeconds(0.5f);
    const Ref<PortalCanvas> portalScreen = BaseCanvas::Loaded<PortalCanvas>();
    ASSERT_TRUE(portalScreen);
    EXPECT_TRUE(portalScreen->IsOpen()) << "the portal opens its screen";
    portalScreen->Close(false);
    const Ref<BuildingCard> campfire = Grid()->GetCard(Builds()->CreateBuild("篝火", -1, 1));
    campfire->OnWorldPointerDown(PointerAt(campfire->GetNode()->Position()));
    campfire->OnWorldPointerUp(PointerAt(campfire->GetNode()->Position()));
    EXPECT_FALSE(WasLogged("找不到玩家")) << "the base's player controller gives the campfire its hero";
    StepSeconds(0.5f);
    const Ref<CampfireCanvas> campfireScreen = BaseCanvas::Loaded<CampfireCanvas>();
    ASSERT_TRUE(campfireScreen);
    EXPECT_TRUE(campfireScreen->IsOpen()) << "the campfire opens its screen";
    campfireScreen->Close(false);

    portal->OnWorldPointerDown(PointerAt(portal->GetNode()->Position()));
    StepSeconds(0.65f);
    EXPECT_TRUE(portal->IsDragging());
    // The slot is given up at pick-up, which is why a card can later be dropped on its own place
    // as on an empty one.
    EXPECT_FALSE(portal->currentSlot) << "a dragged card leaves its slot";
    EXPECT_EQ(Grid()->draggingCard, portal);
}

TEST_F(CardGridTest, DropsMoveToAnEmptySlotSwapOnAnOccupiedOneAndReturnFromAfar)
{
    EnterBase();
    const Ref<BuildingCard> portal = CardOf("传送门");
    const Ref<BuildingCard> bench = CardOf("建筑台");

    // The portal goes from place 1 to the empty place 8, leaving 1 free.
    DragTo(portal, SlotPosition(8));
    EXPECT_EQ(portal->globalSlotIndex, 8);
    EXPECT_EQ(portal->currentSlot, Grid()->GetSlot(8));
    EXPECT_EQ(Grid()->GetCardAtGlobalSlot(8), portal);
    EXPECT_FALSE(Grid()->GetCardAtGlobalSlot(1));
    EXPECT_NEAR(glm::distance(portal->GetNode()->Position(), SlotPosition(8)), 0, 0.01f);
    EXPECT_EQ(portal->GetNode()->LocalScale(), portal->OriginalScale()) << "back at its resting scale";

    // The bench comes from 4 and finds the portal on 8, so the two change places.
    DragTo(bench, SlotPosition(8));
    EXPECT_EQ(bench->globalSlotIndex, 8);
    EXPECT_EQ(portal->globalSlotIndex, 4) << "the displaced card takes the dropped card's place";
    EXPECT_EQ(portal->currentSlot, Grid()->GetSlot(4));
    EXPECT_NEAR(glm::distance(portal->GetNode()->Position(), SlotPosition(4)), 0, 0.01f);

    // Slot 8 is in the right column, so 2.5 further right no slot is within reach and the card
    // goes home.
    DragTo(bench, SlotPosition(8) + Vector3(2.5f, 0, 0));
    EXPECT_EQ(bench->globalSlotIndex, 8);
    EXPECT_EQ(bench->currentSlot, Grid()->GetSlot(8));

    DragTo(bench, SlotPosition(8));
    EXPECT_EQ(bench->globalSlotIndex, 8) << "dropped on its own, now empty, slot";
}

TEST_F(CardGridTest, ADraggedCardPreviewsTheSlotItWouldTakeAndTheDropRemovesThePreview)
{
    EnterBase();
    const Ref<BuildingCard> portal = CardOf("传送门");
    // Looks the preview up afresh on each call, because the node comes with the drag and goes with
    // the drop.
    const auto preview = [&portal] { return portal->GetNode()->Parent()->Find("SlotPreview"); };
    portal->OnWorldPointerDown(PointerAt(portal->GetNode()->Position()));
    Hold(portal, portal->GetNode()->Position(), portal->dragThreshold + 0.05f);
    ASSERT_TRUE(preview());

    Hold(portal, SlotPosition(6), 0.1f);
    EXPECT_EQ(portal->PreviewSlot(), Grid()->GetSlot(6));
    EXPECT_TRUE(preview()->IsActiveSelf());
    // The preview lies 0.01 above the slot.
    EXPECT_NEAR(glm::distance(preview()->Position(), SlotPosition(6) + Vector3(0, 0.01f, 0)), 0, 1e-4f);
    // Slot 6 is in the left column, so 3 further left is outside the grid.
    Hold(portal, SlotPosition(6) + Vector3(-3, 0, 0), 0.1f);
    EXPECT_FALSE(portal->PreviewSlot());
    EXPECT_FALSE(preview()->IsActiveSelf()) << "no slot near enough";

    portal->OnWorldPointerUp(PointerAt(SlotPosition(6) + Vector3(-3, 0, 0)));
    // The preview's removal takes effect by the next frame.
    Step();
    EXPECT_FALSE(preview());
    EXPECT_EQ(portal->globalSlotIndex, 1) << "sent back to where it was picked up";
}

TEST_F(CardGridTest, PagesShowTheirCardsAndThePageTextCountsAllPages)
{
    EnterBase();
    const Ref<BuildSceneCanvas> screen = BuildSceneCanvas::Instance();
    FillTo(9);
    EXPECT_FALSE(screen->pageText->GetNode()->IsActiveSelf()) << "nine cards fit one page";
    FillTo(10);
    EXPECT_TRUE(screen->pageText->GetNode()->IsActiveSelf());
    // The total is the grid's three pages, not the two that ten cards need.
    EXPECT_EQ(screen->pageText->GetText(), "1/3页");
    EXPECT_FALSE(screen->prevPageButton->IsInteractable());
    EXPECT_TRUE(screen->nextPageButton->IsInteractable());

    // Global place 9 is local slot 0 of page 1 (9 = 1 * 9 + 0).
    const Ref<BuildingCard> tenth = Grid()->GetCardAtGlobalSlot(9);
    EXPECT_FALSE(tenth->GetNode()->IsActive());
    screen->OnNextPageClick();
    EXPECT_EQ(Grid()->CurrentPage(), 1);
    EXPECT_TRUE(tenth->GetNode()->IsActive());
    EXPECT_EQ(tenth->currentSlot, Grid()->GetSlot(0));
    EXPECT_FALSE(CardOf("传送门")->GetNode()->IsActive());
    EXPECT_EQ(screen->pageText->GetText(), "2/3页");
    // Pages count from 0, so this is the last one.
    Grid()->SetPage(2);
    EXPECT_FALSE(screen->nextPageButton->IsInteractable());
    screen->OnPrevPageClick();
    EXPECT_EQ(screen->pageText->GetText(), "2/3页");
    Step(3);
    EXPECT_GT(screen->pageText->GetNode()->LocalScale().x, 1) << "the page text pulses";
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(screen->pageText->GetNode()->LocalScale().x, 1);
    Grid()->SetPage(2);
    Grid()->SetPage(3);
    EXPECT_EQ(Grid()->CurrentPage(), 2) << "there is no fourth page";
}

TEST_F(CardGridTest, AnEdgeZoneTurnsOnePageAStayAndCarriedCardsSwapAcrossPages)
{
    EnterBase();
    // Eleven cards fill places 0 to 10, so page 1 has a card in its local slot 1 to swap with.
    FillTo(11);
    const Ref<BuildingCard> portal = CardOf("传送门");
    const Ref<BuildingCard> onPage1 = Grid()->GetCardAtGlobalSlot(10);
    // Lies 1.6 right of the middle, between the slot's centre and the grid's edge at 1.8.
    const Vector3 rightZone = SlotPosition(5) + Vector3(0.4f, 0, 0);

    portal->OnWorldPointerDown(PointerAt(portal->GetNode()->Position()));
    Hold(portal, portal->GetNode()->Position(), portal->dragThreshold + 0.05f);
    // Long enough for a second turn if staying in the zone could cause one.
    Hold(portal, rightZone, 1.2f);
    EXPECT_EQ(Grid()->CurrentPage(), 1) << "one turn however long it stays";
    // Carries the card out of the edge zone before the drop.
    Hold(portal, SlotPosition(4), 0.1f);
    Hold(portal, SlotPosition(1), 0.1f);
    portal->OnWorldPointerUp(PointerAt(SlotPosition(1)));
    StepSeconds(1);

    // Dropped on local slot 1 while page 1 is shown: 1 * 9 + 1 = 10.
    EXPECT_EQ(portal->globalSlotIndex, 10);
    EXPECT_EQ(onPage1->globalSlotIndex, 1) << "the displaced card takes the portal's place on page 0";
    EXPECT_FALSE(onPage1->GetNode()->IsActive()) << "hidden until page 0 is shown";
    Grid()->SetPage(0);
    EXPECT_TRUE(onPage1->GetNode()->IsActive());
    EXPECT_EQ(onPage1->currentSlot, Grid()->GetSlot(1));
}

TEST_F(CardGridTest, WithNineCardsOrFewerTheEdgesTurnNoPage)
{
    EnterBase();
    const Ref<BuildingCard> portal = CardOf("传送门");
    // The same zone as in the paging test, held for a full second. Without a second page in use
    // the drop simply takes slot 5, the nearest.
    DragTo(portal, SlotPosition(5) + Vector3(0.4f, 0, 0), 1);
    EXPECT_EQ(Grid()->CurrentPage(), 0);
    EXPECT_EQ(portal->globalSlotIndex, 5);
}

TEST_F(CardGridTest, HoverRisesFromAndReturnsToTheCurrentSlotAndADragEndsIt)
{
    EnterBase();
    const Ref<BuildingCard> portal = CardOf("传送门");
    DragTo(portal, SlotPosition(8));
    // After a drop the card rests on its new slot; leaving must not send it back to the old one.
    portal->OnWorldPointerEnter(PointerAt(SlotPosition(8)));
    StepSeconds(0.3f);
    EXPECT_NEAR(portal->GetNode()->Position().y, SlotPosition(8).y + portal->hoverHeight, 1e-3f);
    portal->OnWorldPointerExit(PointerAt(SlotPosition(8)));
    // Much shorter than the descent, so the card is re-entered while still above its slot. If the
    // height at that moment were taken as its resting height, it would end too high.
    StepSeconds(0.05f);
    portal->OnWorldPointerEnter(PointerAt(SlotPosition(8)));
    StepSeconds(0.3f);
    portal->OnWorldPointerExit(PointerAt(SlotPosition(8)));
    StepSeconds(0.3f);
    EXPECT_NEAR(glm::distance(portal->GetNode()->Position(), SlotPosition(8)), 0, 1e-3f)
        << "re-entering during the descent leaves it no higher";

    portal->OnWorldPointerEnter(PointerAt(SlotPosition(8)));
    portal->OnWorldPointerDown(PointerAt(SlotPosition(8)));
    StepSeconds(portal->dragThreshold + 0.05f);
    EXPECT_TRUE(portal->IsDragging());
    // Picking the card up ends the hover, so that the late exit event below has no descent left to
    // start.
    EXPECT_FALSE(portal->IsHovered());
    Hold(portal, SlotPosition(2), 0.2f);
    portal->OnWorldPointerUp(PointerAt(SlotPosition(2)));
    portal->OnWorldPointerExit(PointerAt(SlotPosition(2)));
    StepSeconds(1);
    EXPECT_NEAR(glm::distance(portal->GetNode()->Position(), SlotPosition(2)), 0, 0.01f)
        << "the pointer that leaves after the drop does not pull it back to slot 8";
}

} // namespace
} // namespace ringpath::game
