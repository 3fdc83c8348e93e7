/*
 * Drives the settings screen through its own controls and checks what they leave behind in the
 * stored preferences, the log and the screen itself. A test opens the screen through the fixture,
 * taps nodes through the pointer dispatcher and steps some frames before it looks at the result.
 * The community link and the gift-code address come from environment variables, which the
 * fixture's destructor clears so that one test's value can't reach the next. The gift-code test
 * also holds a real loopback socket, so its end depends on real time as well as on stepped frames.
 */
#include "game/startup/SetupCanvas.h"

#include "engine/input/Links.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "game/presentation/audio/BGMManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/startup/TapTapSDKManager.h"
#include "support/EngineTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace ringpath::game {
namespace {

constexpr const char* linkVariable = "RINGPATH_COMMUNITY_QQ_GROUP_URL";
constexpr const char* addressVariable = "RINGPATH_CDK_BASE_URL";

class SetupCanvasTest : public EngineTest {
protected:
    // An empty scene under its own name gives the first test a place that is neither the base nor
    // the first scene.
    SetupCanvasTest() { AddContent("Scenes/Elsewhere.yaml", "children: []"); }
    ~SetupCanvasTest() override
    {
        unsetenv(linkVariable);
        unsetenv(addressVariable);
    }

    // Thirty frames pass between the request and the lookup. The expectation isn't fatal, so a
    // screen that failed to open comes back to the caller as it is, possibly null.
    Ref<SetupCanvas> Open()
    {
        SetupCanvas::Show();
        Step(30);
        const Ref<SetupCanvas> screen = BaseCanvas::Loaded<SetupCanvas>();
        EXPECT_TRUE(screen && screen->IsOpen());
        return screen;
    }
    // Three frames follow the click, so that work which a handler leaves to a later frame is done
    // before the expectations.
    void Tap(const Ref<Node>& node)
    {
        PointerDispatcher::Click(node);
        Step(3);
    }
    // Sets the text directly and sends no key events, so blanks around a code arrive exactly as
    // written.
    static void Type(const Ref<SetupCanvas>& screen, std::string_view code) { screen->redeemInputField->SetText(code); }
};

TEST_F(SetupCanvasTest, TheSwitchesStoreTheVolumesAndMusicStartsOnlyInTheBaseOrFirstScene)
{
    Scenes::Load("Elsewhere");
    Step();
    const Ref<SetupCanvas> screen = Open();
    const Ref<SoundManager> sound = SoundManager::singleton();
    EXPECT_EQ(screen->musicToggle->IsOn(), sound->musicVolume.value > 0);

    // Two taps bring the switch back to where it began. The volume must then be 1, so the music
    // has to start switched on.
    Tap(screen->musicToggle->GetNode());
    Tap(screen->musicToggle->GetNode());
    EXPECT_FLOAT_EQ(sound->musicVolume.value, 1);
    // No switch writes -1, so a missing key can't pass for a stored 0 or 1.
    EXPECT_FLOAT_EQ(Preferences::GetFloat(SoundManager::MusicVolumeKey, -1), 1);
    EXPECT_TRUE(WasLogged("[SetupCanvas] 音乐: 开启"));
    EXPECT_NE(BGMManager::singleton()->currentBGM(), "Building") << "no track outside the base and first scenes";

    Tap(screen->soundToggle->GetNode());
    // The sound's starting state isn't assumed: whatever the tap leaves decides whether 1 or 0 has
    // to be stored.
    const bool soundOn = screen->soundToggle->IsOn();
    EXPECT_FLOAT_EQ(Preferences::GetFloat(SoundManager::SoundVolumeKey, -1), soundOn ? 1 : 0);

    // Changes made elsewhere show when it opens again.
    screen->Close(false);
    Step(30);
    // Both volumes are set to the opposite of what the switches showed. 0.5 stands for on, since
    // anything above zero counts and not only 1.
    sound->soundVolume.ChangeValue(soundOn ? 0 : 0.5f);
    sound->musicVolume.ChangeValue(0);
    Open();
    EXPECT_EQ(screen->soundToggle->IsOn(), !soundOn);
    EXPECT_FALSE(screen->musicToggle->IsOn());
}

TEST_F(SetupCanvasTest, TheCommunityLinkIsASettingOpenedUnloggedAndWithoutOneOnlyAWarning)
{
    std::vector<std::string> opened;
    // The backend only records the link and reports success. It captures a local by reference, so
    // it must not be called once this test has returned.
    Links::SetBackend(Links::Backend::Unowned([&opened](const std::string& link) {
        opened.push_back(link);
        return true;
    }));
    const Ref<SetupCanvas> screen = Open();
    Tap(screen->communityButton->GetNode());
    EXPECT_THAT(opened, testing::IsEmpty());
    EXPECT_TRUE(WasLogged("[SetupCanvas] 未设置社区链接"));

    const std::string link = "https://qm.qq.com/q/share?k=secretKey&t=token'; rm -rf ~";
    // The screen stays open while the variable is set, so the link has to be read at the tap and
    // not when the screen opens.
    setenv(linkVariable, link.c_str(), 1);
    Tap(screen->communityButton->GetNode());
    EXPECT_THAT(opened, testing::ElementsAre(link)) << "handed over whole, as one argument";
    EXPECT_FALSE(WasLogged("secretKey"));
}

TEST_F(SetupCanvasTest, TheGiftCodePanelSendsOneTrimmedCodeAtATimeAndReopensUsable)
{
    // A loopback port that takes the connection and never answers: the request stays under way until the test
    // closes the port, which resets the connection and fails the transfer.
    const int port = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(port, 0);
    // The port number stays zero, which lets the system choose a free one; getsockname then tells
    // which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(port, reinterpret_cast<sockaddr*>(&address), length), 0);
    // Nothing calls accept: the kernel completes the connection from the backlog, so the client
    // can send its request and wait.
    ASSERT_EQ(listen(port, 4), 0);
    ASSERT_EQ(getsockname(port, reinterpret_cast<sockaddr*>(&address), &length), 0);
    setenv(addressVariable, ("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port))).c_str(), 1);
    TapTapSDKManager::AutoCreate();
    TapTapSDKManager::Instance()->Login().Result();
    const Ref<SetupCanvas> screen = Open();
    EXPECT_FALSE(screen->redeemPanel->IsActiveSelf());
    Tap(screen->redeemCodeButton->GetNode());
    ASSERT_TRUE(screen->redeemPanel->IsActiveSelf());

    // Three blanks trim to nothing, so the confirm is refused before a request starts.
    Type(screen, "   ");
    Tap(screen->redeemConfirmButton->GetNode());
    EXPECT_EQ(screen->redeemStatusText->GetText(), "请输入兑换码");
    EXPECT_EQ(screen->redeemStatusText->GetColor(), SetupCanvas::failureColor);
    EXPECT_FALSE(screen->IsRedeeming());

    int requests = 0;
    const Object listener;
    Log::OnLine().Add(&listener, [&requests](const LogLine& line) {
        requests += line.text.find("[CDKRedeemSystem] 发起兑换请求") != std::string::npos;
    });
    Type(screen, " WOLF-1 ");
    // Called directly and not tapped, so that no frame passes before the state in between is
    // checked.
    screen->OnRedeemConfirm();
    EXPECT_TRUE(screen->IsRedeeming());
    EXPECT_EQ(screen->redeemStatusText->GetText(), "兑换中...");
    EXPECT_FALSE(screen->redeemConfirmButton->IsInteractable());
    // The button is disabled by now, so a tap would test the button and not the handler's own
    // guard.
    screen->OnRedeemConfirm();
    EXPECT_EQ(requests, 1) << "a second confirm while one is under way is ignored";

    // Reopening the panel makes it usable at once; the request still ends in its status line.
    screen->HideRedeemPanel();
    Tap(screen->redeemCodeButton->GetNode());
    EXPECT_TRUE(screen->redeemConfirmButton->IsInteractable());
    EXPECT_EQ(screen->redeemStatusText->GetText(), "");
    close(port);
    // The answer comes from the transfer's thread, in real time.
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         screen->redeemStatusText->GetText().empty() && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    EXPECT_EQ(screen->redeemStatusText->GetText(), "网络连接失败，请检查网络后重试");
    EXPECT_EQ(screen->redeemStatusText->GetColor(), SetupCanvas::failureColor);
    EXPECT_EQ(screen->redeemInputField->GetText(), "") << "emptied by the reopening";
}

} // namespace
} // namespace ringpath::game
