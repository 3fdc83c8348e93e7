/*
 * Walks the wolf talent screen through one player's story and reads back its labels, buttons and
 * row marks. The fixture creates the talent system and a hero whose backpack pays for unlocks,
 * then raises the screen and lets frames run before anything is checked. Taps go through the
 * pointer dispatcher, and the result is read both from the screen and from the talent system and
 * backpack behind it. The steps build on one another: coins come before the unlock, the unlock
 * before the switch, and the final checks need the selection that the switch leaves.
 */
#include "game/hero/screens/EnlightenmentCanvas.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/stats/AttributeSet.h"
#include "game/hero/Hero.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/hero/screens/WolfTalentItemUI.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFixture.h"
#include "support/fixtures/BodyStats.h"

namespace ringpath::game {
namespace {

using enum WolfTalentType;

class EnlightenmentCanvasTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        WolfTalentSystem::AutoCreate();
        Step();
        const Ref<Node> node = Spawn("{}");
        const Ref<Body> body = node->Add<Body>();
        const Ref<Character> character = node->Add<Character>();
        CharacterData data = StatsOf(
            {std::pair{PropertyType::MaxHealth, 100.0f}, {PropertyType::Attack, 10.0f}, {PropertyType::Crit, 0.0f}});
        character->Init(Character::PlayerCamp, std::move(data));
        hero = node->Add<Hero>()->Init(body);
    }

    Ref<EnlightenmentCanvas> Open()
    {
        // The callback captures nothing, so it may run in a later frame without an owner. It opens
        // and shows the screen, and the thirty steps leave time for that before the singleton is
        // read.
        EnlightenmentCanvas::GetSingleton(
            Callback<void(Ref<EnlightenmentCanvas>)>::Unowned([](Ref<EnlightenmentCanvas> screen) {
                screen->Open(CanvasType::FullPanel, false);
                screen->Show();
            }));
        Step(30);
        const Ref<EnlightenmentCanvas> screen = EnlightenmentCanvas::Singleton();
        // EXPECT rather than ASSERT, because a fatal gtest assertion can't be used in a function
        // that returns a value.
        EXPECT_TRUE(screen && screen->IsOpen());
        return screen;
    }

    /// The row of a talent, by its name.
    static Ref<WolfTalentItemUI> RowOf(const Ref<EnlightenmentCanvas>& screen, const std::string& name)
    {
        // Inactive rows are passed over, so a hidden row that still carries the name can't be
        // returned.
        for (const Ref<Node>& row : screen->talentListContainer->Children())
            if (row->IsActiveSelf())
                if (const Ref<WolfTalentItemUI> item = row->Get<WolfTalentItemUI>();
                    item && item->nameText->GetText() == name)
                    return item;
        // Null means that no active row shows the name; callers that use the result at once count
        // on the row being there.
        return nullptr;
    }

    void Tap(const Ref<Node>& node)
    {
        PointerDispatcher::Click(node);
        Step(3);
    }

    Ref<Hero> hero;
};

TEST_F(EnlightenmentCanvasTest, ARowShowsItsTalentAndTheButtonsFollowWhatThePlayerCanDo)
{
    const Ref<EnlightenmentCanvas> screen = Open();
    EXPECT_EQ(screen->titleText->GetText(), "天赋台");
    EXPECT_EQ(screen->selectedTalentNameText->GetText(), "选择一个天赋查看详情");
    // With nothing selected there is nothing to unlock or switch to, so both buttons and the icon
    // stay hidden.
    EXPECT_FALSE(screen->unlockButton->GetNode()->IsActiveSelf());
    EXPECT_FALSE(screen->switchButton->GetNode()->IsActiveSelf());
    EXPECT_FALSE(screen->selectedTalentIcon->GetNode()->IsActiveSelf());
    ASSERT_TRUE(RowOf(screen, "赌徒狼"));
    EXPECT_EQ(RowOf(screen, "普通狼")->statusText->GetText(), "<color=#00FF00>当前</color>");
    EXPECT_EQ(RowOf(screen, "红耳狼")->statusText->GetText(), "<color=#555555>未解锁</color>");
    EXPECT_TRUE(screen->scrollRightButton->GetNode()->IsActiveSelf()) << "nineteen rows outgrow the view";
    EXPECT_FALSE(screen->scrollLeftButton->GetNode()->IsActiveSelf());

    // The normal wolf is already the current talent, so selecting it offers neither an unlock nor
    // a switch.
    Tap(RowOf(screen, "普通狼")->GetNode());
    EXPECT_EQ(screen->Selected(), Normal);
    EXPECT_FALSE(screen->unlockButton->GetNode()->IsActiveSelf());
    EXPECT_FALSE(screen->switchButton->GetNode()->IsActiveSelf());

    Tap(RowOf(screen, "幽灵狼")->GetNode());
    EXPECT_EQ(screen->selectedTalentNameText->GetText(), "幽灵狼");
    EXPECT_EQ(screen->unlockCostText->GetText(), "解锁需要：<color=#FF0000>银币 x200</color> (拥有0)");
    // A locked talent that can't be paid for keeps its button in view but disabled: the cost is
    // 200 and the backpack holds 0.
    ASSERT_TRUE(screen->unlockButton->GetNode()->IsActiveSelf());
    EXPECT_FALSE(screen->unlockButton->IsInteractable());
    EXPECT_EQ(screen->unlockButtonText->GetText(), "材料不足");

    hero->backpack->AddItem(Make("银币", 250));
    // The coins went straight into the backpack, so the talent is selected again to have the
    // button judged against the 250 now owned.
    screen->SelectTalent(Ghost);
    EXPECT_EQ(screen->unlockButtonText->GetText(), "解锁天赋");
    Tap(screen->unlockButton->GetNode());
    // 250 coins less the cost of 200 leave 50.
    EXPECT_EQ(hero->backpack->CountItem(Def("银币")), 50);
    EXPECT_EQ(screen->unlockCostText->GetText(), "<color=#00FF00>已解锁</color>");
    ASSERT_TRUE(screen->switchButton->GetNode()->IsActiveSelf());
    EXPECT_EQ(screen->switchButtonText->GetText(), "切换天赋");

    Tap(screen->switchButton->GetNode());
    EXPECT_EQ(WolfTalentSystem::Instance()->CurrentTalent, Ghost);
    EXPECT_EQ(screen->Selected(), Ghost);
    // Rows are looked up again by name after the switch, so the checks don't depend on the earlier
    // row objects still being in use.
    EXPECT_EQ(RowOf(screen, "幽灵狼")->statusText->GetText(), "<color=#00FF00>当前</color>");
    EXPECT_TRUE(RowOf(screen, "幽灵狼")->currentMark->IsActiveSelf());
    EXPECT_EQ(RowOf(screen, "普通狼")->statusText->GetText(), "<color=#FFFFFF>已解锁</color>");
    EXPECT_FALSE(RowOf(screen, "普通狼")->currentMark->IsActiveSelf());
    EXPECT_FALSE(screen->unlockButton->GetNode()->IsActiveSelf());
    EXPECT_FALSE(screen->switchButton->GetNode()->IsActiveSelf());

    screen->OnScrollRight();
    Step(2);
    EXPECT_TRUE(screen->scrollLeftButton->GetNode()->IsActiveSelf());

    // The icon must be showing here, or the check after the next Show would prove nothing.
    EXPECT_TRUE(screen->selectedTalentIcon->GetNode()->IsActiveSelf());
    screen->Show();
    EXPECT_FALSE(screen->selectedTalentIcon->GetNode()->IsActiveSelf())
        << "no picture of the last talent beside the prompt";
}

} // namespace
} // namespace ringpath::game
