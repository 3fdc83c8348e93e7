/*
 * Checks the change from one scene to another by way of a loading scene with a progress bar.
 * LoadScene notes the target and an optional action; over the next frames the bar shows, the
 * target replaces it, the action runs, and then isLoading turns false. The target and the action
 * are shared, so a later call replaces both, and a change that fails drops its action.
 * TryLoadScene skips all this when the target is already active.
 */
#include "game/startup/Loading.h"

#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/screens/ConfirmCanvas.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LoadingTest : public EngineTest {
protected:
    LoadingTest()
    {
        // Each scene holds one node with the scene's name in small letters, by which a test can
        // recognise it.
        AddContent("Scenes/Base.yaml", "children: [{name: base}]");
        AddContent("Scenes/Map.yaml", "children: [{name: map}]");
    }

    Action Note(std::string what)
    {
        // The state is read when the action runs, not when Note is called, so "base loading"
        // proves that the change had not ended by then. The action captures the fixture and must
        // not run after it is gone.
        return Action::Unowned([this, what] { heard.push_back(what + (Loading::isLoading() ? " loading" : " done")); });
    }

    static Ref<Loading> Shown() { return World::Find<Loading>(); }

    std::vector<std::string> heard;
};

TEST_F(LoadingTest, AChangeGoesThroughLoadingAndRunsTheActionOnceBeforeItEnds)
{
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(Loading::nextSceneName(), "Main");

    Loading::LoadScene("Base", Note("base"));
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(Loading::nextSceneName(), "Base");
    EXPECT_TRUE(WasLogged("场景加载：Base"));

    std::vector<std::string> shown;
    // Takes one reading per frame. A frame without a Loading object adds nothing, so the list
    // covers just the frames in which the bar existed.
    for (int frame = 0; frame < 10 && Scenes::ActiveName() != "Base"; ++frame) {
        Step();
        if (const Ref<Loading> loading = Shown())
            shown.push_back(
                fmt::format("{} {:.2f}", loading->loadingText->GetText(), loading->loadingImage->FillAmount()));
    }
    ASSERT_EQ(Scenes::ActiveName(), "Base");
    // The engine reads a scene in one frame: the bar starts empty, then climbs a percent in the frame and one at its
    // end, and the target replaces it whatever it shows.
    EXPECT_THAT(shown, ElementsAre("0% 0.00", "2% 0.02"));
    EXPECT_TRUE(WasLogged("场景 Base 加载完成"));
    EXPECT_THAT(heard, ElementsAre("base loading"));
    EXPECT_FALSE(Loading::isLoading());

    Step(5);
    EXPECT_THAT(heard, ElementsAre("base loading")) << "the action is not kept for the next change";
}

TEST_F(LoadingTest, TheLaterOfTwoChangesWinsWithItsAction)
{
    Loading::LoadScene("Base", Note("base"));
    // One frame leaves the first change under way when the second is asked for. Its action must be
    // dropped, not run late.
    Step();
    Loading::LoadScene("Map", Note("map"));
    Step(10);
    EXPECT_EQ(Scenes::ActiveName(), "Map");
    EXPECT_THAT(heard, ElementsAre("map loading"));
    EXPECT_FALSE(Loading::isLoading());
}

TEST_F(LoadingTest, ATargetThatCannotBeReadIsToldWithTheWayBackToTheTitleOrOut)
{
    AddContent("Scenes/First.yaml", "children: [{name: title}]");
    // The rounds fail alike and differ in the button pressed. Confirm comes first because cancel
    // ends in a quit request, which would spoil the other round's check that none was made.
    for (const bool goesBack : {true, false}) {
        heard.clear();
        Loading::LoadScene("Nowhere", Note("nowhere"));
        Step(10);
        ExpectError("There is no scene Nowhere");
        // With no target to replace it, the loading scene itself stays active.
        EXPECT_EQ(Scenes::ActiveName(), Loading::sceneName);
        EXPECT_EQ(Shown()->loadingText->GetText(), "0%") << "the bar does not pretend to finish";
        EXPECT_FALSE(Loading::isLoading()) << "the change is over";

        const Ref<ConfirmCanvas> notice = BaseCanvas::Loaded<ConfirmCanvas>();
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->GetNode()->IsActive());
        EXPECT_THAT(notice->contentText->GetText(), HasSubstr("Nowhere"));
        if (goesBack) {
            notice->OnConfirmClick();
            Step(5);
            EXPECT_EQ(Scenes::ActiveName(), Loading::titleScene);
            EXPECT_FALSE(Application::IsQuitRequested());
        } else {
            notice->OnCancelClick();
            Step(5);
            EXPECT_TRUE(Application::IsQuitRequested());
        }
        EXPECT_TRUE(heard.empty()) << "the action of a scene that never came does not run";
    }
}

TEST_F(LoadingTest, TryingTheActiveSceneRunsTheActionAtOnceAndLoadsNothing)
{
    // Makes Base active by an ordinary change without an action, so the list of what was heard is
    // still empty.
    Loading::LoadScene("Base");
    Step(10);
    ASSERT_EQ(Scenes::ActiveName(), "Base");

    Loading::TryLoadScene("Base", Note("here"));
    // The entry is there before any step and reads "done": the action ran inside TryLoadScene and
    // no change was begun.
    EXPECT_THAT(heard, ElementsAre("here done"));
    Step(5);
    EXPECT_EQ(Scenes::ActiveName(), "Base");
    EXPECT_TRUE(World::FindNode("base")) << "the scene was not made anew";

    // Another target takes the usual way, so this action runs during a change and its entry reads
    // "loading".
    Loading::TryLoadScene("Map", Note("map"));
    Step(10);
    EXPECT_EQ(Scenes::ActiveName(), "Map");
    EXPECT_THAT(heard, ElementsAre("here done", "map loading"));
}

} // namespace
} // namespace ringpath::game
