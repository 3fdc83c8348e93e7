/*
 * Drives the game inside the test process through DrivenGame and checks what lasts from one launch
 * to the next: the clipboard and the data folder do, a quit and the scene's nodes do not. Links
 * are refused, and no errors may be logged on the way.
 */
#include "drive/DrivenGame.h"

#include "engine/input/Clipboard.h"
#include "engine/input/Links.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/storage/UserFolders.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

class Quitter : public Component {
    void OnUpdate() override { Application::Quit(); }
};

EngineOptions Options()
{
    return {.contentFolders = {RINGPATH_SOURCE_DIR "/content"}, .firstScene = "First"};
}

TEST(DrivenGameTest, ItsClipboardOutlivesALaunchAndItOpensNoLink)
{
    drive::DrivenGame game(Options());
    game.Launch();
    Clipboard::SetText("狼 🐺");
    EXPECT_FALSE(Links::Open("https://example.com"));
    game.Launch();
    EXPECT_EQ(Clipboard::GetText(), "狼 🐺");
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

TEST(DrivenGameTest, AGameThatQuitsEndsAsAWindowsWouldAndCanBeLaunchedAgain)
{
    Store::Clear();
    // Read before the DrivenGame exists, to have the folder that its launch must replace.
    const std::filesystem::path playersOwn = UserFolders::Data();
    drive::DrivenGame game(Options());
    game.Launch();
    const std::filesystem::path data = UserFolders::Data();
    EXPECT_NE(data, playersOwn);
    Node::Create("Quitter")->Add<Quitter>();
    game.Step(3);
    EXPECT_FALSE(game.IsRunning());
    game.Launch();
    // Had the Quitter node outlived the relaunch, these steps would end the game again.
    game.Step(3);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_EQ(UserFolders::Data(), data);
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace ringpath
