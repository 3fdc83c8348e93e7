/*
 * Drives the real first scene from launch to the play screen by clicking its buttons, and reads
 * the outcome from the active screens, the dialogs and the log. The path leads through two
 * agreements, an interactive or silent login, a compliance check and the loading of the content.
 * Agreements and the remembered account outlast Relaunch, so a test reaches the silent login by
 * logging in once and launching again. Two environment variables choose the answer of the
 * compliance check and the step that fails; they have to be set before the Open or the tap they
 * are meant to affect.
 */
#include "game/startup/FirstSceneController.h"

#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "game/presentation/screens/ConfirmCanvas.h"
#include "game/startup/AgreementPopupCanvas.h"
#include "game/startup/PlayGameCanvas.h"
#include "game/startup/TapTapLoginCanvas.h"
#include "game/startup/TapTapSDKManager.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds the code with which the desktop store answers a compliance check. The tests use 500 for a
// pass and the codes in the refusals table for a refusal.
constexpr const char* codeVariable = "RINGPATH_STORE_DESKTOP_COMPLIANCE_CODE";
// Names the step that the desktop store is to fail: "compliance" or "init" in these tests.
constexpr const char* failureVariable = "RINGPATH_STORE_DESKTOP_FAILURE";

/// The real first scene, driven through its popup.
class FirstSceneControllerTest : public EngineTest {
protected:
    ~FirstSceneControllerTest() override
    {
        // The environment belongs to the whole process, so a variable left set by a test that
        // stopped early would steer the tests after it.
        unsetenv(codeVariable);
        unsetenv(failureVariable);
    }

    // Has to be called again after a Relaunch, because it also looks up the controller of the
    // newly loaded scene. The five frames give the scene time to load and show its first popup or
    // screen.
    void Open()
    {
        Scenes::Load("First");
        Step(5);
        controller = World::Find<FirstSceneController>();
        ASSERT_TRUE(controller);
    }
    void Answer(bool agree)
    {
        const Ref<AgreementPopupCanvas> popup = controller->agreementPopupCanvas;
        PointerDispatcher::Click((agree ? popup->agreeButton : popup->disagreeButton)->GetNode());
        // Half a second of game time lets the popup close or move on to the next agreement before
        // the test looks at it.
        StepSeconds(0.5f);
    }
    bool PopupShown() const { return controller->agreementPopupCanvas->GetNode()->IsActive(); }
    bool LoginShown() const { return controller->tapTapLoginCanvas->GetNode()->IsActive(); }
    bool PlayShown() const { return controller->playGameCanvas->GetNode()->IsActive(); }
    void Tap(const Ref<Node>& node)
    {
        PointerDispatcher::Click(node);
        Step(3);
    }
    /// Agreements settled, and an account that the store remembers for the next launch.
    void LogInOnce()
    {
        // With both agreements settled beforehand, Open comes up on the login screen and the popup
        // plays no part.
        TapTapSDKManager::SetAgreedUserAgreement();
        TapTapSDKManager::SetAgreedPrivacyPolicy();
        Open();
        ASSERT_TRUE(LoginShown());
        const Ref<Node> login = controller->tapTapLoginCanvas->GetNode();
        Tap(login->Find("Card/Consent/Toggle"));
        Tap(login->Find("Card/Login"));
        ASSERT_TRUE(TapTapSDKManager::Instance()->IsLoggedIn());
    }
    void StepUntilLoaded()
    {
        // Gives up after 600 frames, so a log line that never comes ends in the caller's failed
        // checks and not in a hang. The three frames afterwards let the next screen appear.
        for (int frame = 0; frame < 600 && !WasLogged("[FirstSceneController] Launcher加载"); ++frame)
            Step();
        Step(3);
    }

    Ref<FirstSceneController> controller;
};

TEST_F(FirstSceneControllerTest, BothAgreementsAreAskedOnceThenTheLoginScreenComes)
{
    Open();
    ASSERT_TRUE(PopupShown());
    // One popup serves both agreements and its title tells which is being asked, so it is still on
    // show after the first yes.
    EXPECT_EQ(controller->agreementPopupCanvas->titleText->GetText(), "用户协议");
    Answer(true);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(controller->agreementPopupCanvas->titleText->GetText(), "隐私政策");
    Answer(true);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(TapTapSDKManager::HasAgreedAllAgreements());
    EXPECT_TRUE(controller->tapTapLoginCanvas->GetNode()->IsActive());
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(FirstSceneControllerTest, RefusingAnAgreementQuitsAndOnlyTheRefusedOneIsAskedAgain)
{
    Open();
    Answer(true);
    // Accepting the first agreement and refusing the second leaves two different stored answers,
    // so the next launch can show that it skips the accepted one.
    Answer(false);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_TRUE(TapTapSDKManager::HasAgreedUserAgreement());
    EXPECT_FALSE(TapTapSDKManager::HasAgreedPrivacyPolicy());

    Relaunch();
    Open();
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(controller->agreementPopupCanvas->titleText->GetText(), "隐私政策");
}

TEST_F(FirstSceneControllerTest, ALaterLaunchLogsInSilentlyAndShowsThePlayScreenAfterCompliance)
{
    // This launch leaves a remembered account behind. The second one must then reach the play
    // screen without a single tap.
    LogInOnce();
    StepUntilLoaded();
    EXPECT_TRUE(PlayShown()) << "after the interactive login too";
    EXPECT_FALSE(LoginShown());

    Relaunch();
    Open();
    EXPECT_FALSE(PopupShown());
    StepUntilLoaded();
    EXPECT_TRUE(WasLogged("[FirstSceneController] 静默登录防沉迷验证通过"));
    EXPECT_FALSE(LoginShown());
    EXPECT_TRUE(PlayShown());
}

TEST_F(FirstSceneControllerTest, ARefusedComplianceAfterASilentLoginShowsTheLoginScreen)
{
    // One login serves the whole table, since the account outlasts each Relaunch and every round
    // ends with a fresh login.
    LogInOnce();
    // Each with the desktop store's word for it, which the player is told.
    const std::pair<int, std::string> refusals[] = {{1000, "已退出防沉迷流程"},
                                                    {1001, "请求切换账号"},
                                                    {1030, "当前为宵禁时段"},
                                                    {1050, "今日游戏时长已用完"},
                                                    {9002, "实名认证未完成"}};
    for (const auto& [code, reason] : refusals) {
        Relaunch();
        // Set between Relaunch and Open, because the silent login and its check run in the first
        // frames of the scene.
        setenv(codeVariable, std::to_string(code).c_str(), 1);
        Open();
        Step(30);
        // The login itself succeeds and the check after it refuses, so both must show: a logged
        // login, the play screen held back and the reason told. Code 1030, for instance, has to
        // produce the message 当前为宵禁时段.
        EXPECT_TRUE(WasLogged("[FirstSceneController] 静默登录成功")) << code;
        EXPECT_TRUE(LoginShown()) << code;
        EXPECT_FALSE(PlayShown()) << code;
        EXPECT_TRUE(WasLogged("[PopMsgPanel] ShowMsg: " + reason)) << code;

        // The login screen now owns the way on: a pass there reaches the play screen once.
        setenv(codeVariable, "500", 1);
        const Ref<Node> login = controller->tapTapLoginCanvas->GetNode();
        // The toggle may already be on, and another tap would switch it off.
        if (!controller->tapTapLoginCanvas->agreementToggle->IsOn())
            Tap(login->Find("Card/Consent/Toggle"));
        Tap(login->Find("Card/Login"));
        StepUntilLoaded();
        EXPECT_TRUE(PlayShown()) << code;
        EXPECT_FALSE(LoginShown()) << code;
        unsetenv(codeVariable);
    }
}

TEST_F(FirstSceneControllerTest, ACheckThatCannotStartIsToldAndTheLoginScreenOffersItAgain)
{
    constexpr const char* toast = "[PopMsgPanel] ShowMsg: 防沉迷验证未能启动，请重新登录";
    LogInOnce();
    StepUntilLoaded();
    // Without this logout the next launch would log in silently and pass over the login screen
    // that the first half needs.
    TapTapSDKManager::Instance()->Logout();

    // On the login screen.
    Relaunch();
    Open();
    ASSERT_TRUE(LoginShown());
    setenv(failureVariable, "compliance", 1);
    const Ref<Node> login = controller->tapTapLoginCanvas->GetNode();
    Tap(login->Find("Card/Login"));
    ExpectError("启动防沉迷验证失败");
    EXPECT_TRUE(WasLogged(toast));
    EXPECT_TRUE(LoginShown());
    // The same button has to work once the failure is lifted, which shows that the failed attempt
    // left the login screen usable.
    unsetenv(failureVariable);
    Tap(login->Find("Card/Login"));
    StepUntilLoaded();
    EXPECT_TRUE(PlayShown());

    // After a silent login, which would otherwise wait for ever with nothing on screen.
    Relaunch();
    // The login just made is remembered, so this launch logs in silently and it is the check after
    // it that cannot start.
    setenv(failureVariable, "compliance", 1);
    Open();
    Step(30);
    ExpectError("启动防沉迷验证失败");
    EXPECT_TRUE(WasLogged("[FirstSceneController] 静默登录成功"));
    EXPECT_TRUE(WasLogged(toast));
    EXPECT_TRUE(LoginShown());
    EXPECT_FALSE(PlayShown());
}

TEST_F(FirstSceneControllerTest, AFailedLoadIsShownWithTheResourceAndOffersOnlyToQuit)
{
    // The row is too short for an item, so the load breaks at this table although the login and
    // the check have passed.
    AddContent("configData/ItemConfig.txt", "钱币&too short");
    LogInOnce();
    StepUntilLoaded();
    ExpectError("ItemConfig");
    EXPECT_FALSE(PlayShown());
    Step(10);
    const Ref<ConfirmCanvas> failure = BaseCanvas::Loaded<ConfirmCanvas>();
    ASSERT_TRUE(failure);
    EXPECT_THAT(failure->contentText->GetText(), testing::HasSubstr("ItemConfig"));
    EXPECT_FALSE(Application::IsQuitRequested());
    // Showing the failure must not quit by itself; the request comes only after the player's
    // answer, here the confirm.
    failure->OnConfirmClick();
    Step(3);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(FirstSceneControllerTest, AStoreThatDidNotStartIsShownAndOffersOnlyToQuitOnEveryLaunch)
{
    // Both launches must end alike, so they share these checks, and the launch's name in each
    // message tells which one broke. TakeErrors has to yield exactly these two errors in this
    // order.
    const auto expectOnlyTheFailure = [this](const char* launch) {
        Step(30);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SDK初始化失败"), HasSubstr("TapTapSDKManager未初始化")))
            << launch;
        EXPECT_FALSE(LoginShown()) << launch;
        EXPECT_FALSE(PlayShown()) << launch;
        EXPECT_FALSE(WasLogged("[FirstSceneController] 静默登录成功")) << launch;

        const Ref<ConfirmCanvas> failure = BaseCanvas::Loaded<ConfirmCanvas>();
        ASSERT_TRUE(failure) << launch;
        EXPECT_TRUE(failure->GetNode()->IsActive()) << launch;
        EXPECT_EQ(failure->titleText->GetText(), "登录服务不可用") << launch;
        EXPECT_FALSE(Application::IsQuitRequested()) << launch;
        // Cancel has to quit here, just as confirm does after a failed load.
        failure->OnCancelClick();
        Step(3);
        EXPECT_TRUE(Application::IsQuitRequested()) << launch;
    };

    // The first launch, after the agreements.
    setenv(failureVariable, "init", 1);
    Open();
    Answer(true);
    Answer(true);
    expectOnlyTheFailure("first");

    // A later launch whose account the store remembers: a silent login would wait for the check for ever.
    Relaunch();
    // The store must work for one launch in between, or no account would be remembered and the
    // later launch would have no silent login to hold back.
    unsetenv(failureVariable);
    LogInOnce();
    StepUntilLoaded();
    Relaunch();
    setenv(failureVariable, "init", 1);
    Open();
    expectOnlyTheFailure("later");
}

} // namespace
} // namespace ringpath::game
