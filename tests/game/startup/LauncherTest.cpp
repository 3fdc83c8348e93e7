/*
 * Checks that the launcher loads the content once per process, that one instance lives on across
 * scenes, and that a broken load ends with an error naming the resource. Load returns a task that
 * finishes over later frames, so a test steps the game until it is done. Launcher::IsLoaded is
 * shared by all launchers: it turns true as soon as the first load begins and stays true even if
 * that load fails.
 */
#include "game/startup/Launcher.h"

#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class LauncherTest : public EngineTest {
protected:
    LauncherTest() { AddContent("Scenes/Next.yaml", "children: [{name: next}]"); }

    static Ref<Launcher> Place(const char* name)
    {
        const Ref<Node> node = Node::Create(name);
        return node->Add<Launcher>();
    }
};

TEST_F(LauncherTest, ItLoadsOnceAndACallDuringTheLoadCompletesAtOnce)
{
    const Ref<Launcher> launcher = Place("FirstSceneController");
    EXPECT_EQ(Launcher::Instance(), launcher);
    EXPECT_FALSE(Launcher::IsLoaded());

    // No frame passes between the two calls. The first has just begun, while the second finds the
    // flag set and completes at once. IsLoaded is therefore already true although the content is
    // not there yet; the first task is what tells when it is.
    const Task first = launcher->Load();
    const Task second = launcher->Load();
    EXPECT_TRUE(Launcher::IsLoaded());
    EXPECT_TRUE(second.HasSucceeded()) << "the second does not wait for the first";
    EXPECT_FALSE(first.IsDone()) << "the libraries load over frames";
    EXPECT_FALSE(WasLogged("[Launcher] 加载完成"));

    // The limit of 600 frames turns a load that never ends into a failed assertion below.
    for (int frame = 0; frame < 600 && !first.IsDone(); ++frame)
        Step();
    ASSERT_TRUE(first.HasSucceeded());
    EXPECT_TRUE(WasLogged("[Launcher] 加载完成"));
    EXPECT_FALSE(DataManager::ItemConfigData().empty());
    EXPECT_TRUE(PrefabManager::isLoaded());
    ASSERT_TRUE(launcher->doNotDestroyGameobject);
    EXPECT_EQ(launcher->doNotDestroyGameobject->Parent(), launcher->GetNode());
    EXPECT_TRUE(launcher->Load().HasSucceeded()) << "a later call, as after a logout, loads nothing again";
}

TEST_F(LauncherTest, TheFirstLauncherIsKeptAndASecondRemovesItsOwnNode)
{
    // Starts from 30 so that the 60 checked below must have been set by the launcher.
    Application::SetTargetFrameRate(30);
    const Ref<Launcher> launcher = Place("FirstSceneController");
    Step();
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    const Ref<Launcher> twin = Place("Reloaded");
    const Ref<Node> twinNode = twin->GetNode();
    Step();
    // A reference turns false once its object is destroyed, even while the test still holds it.
    EXPECT_FALSE(twinNode) << "the second launcher's whole node is gone";
    EXPECT_EQ(Launcher::Instance(), launcher);

    Scenes::Load("Next");
    Step(2);
    ASSERT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(Launcher::Instance(), launcher) << "it outlives the scene";
}

TEST_F(LauncherTest, AFailingStepEndsTheLoadWithTheResourceAndNothingRetries)
{
    AddContent("configData/ItemConfig.txt", "钱币&too short");
    const Ref<Launcher> launcher = Place("FirstSceneController");
    const Task load = launcher->Load();
    Step();
    ASSERT_TRUE(load.HasFailed());
    EXPECT_THAT([&] { load.Result(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("ItemConfig")));
    EXPECT_FALSE(WasLogged("[Launcher] 加载完成"));
    // This call succeeds at once without loading anything, because the first one set the flag. The
    // failure is reported by the first task alone, so its caller must not drop it.
    EXPECT_TRUE(launcher->Load().HasSucceeded()) << "the failed load is not tried again in this process";
    EXPECT_TRUE(Launcher::IsLoaded());
}

} // namespace
} // namespace ringpath::game
