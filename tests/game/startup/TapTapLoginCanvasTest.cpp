/*
 * Plays the login screen together with the agreement popup, against a store whose compliance
 * answer is set through an environment variable. Taps go to nodes found by their path in the
 * screen's template, so these paths have to follow the template. With consent given, a login leads
 * on to a compliance check, and a pass comes back through one callback that the fixture counts.
 * Open builds the manager, the popup and the screen, so it has to be called again after each
 * Relaunch.
 */
#include "game/startup/TapTapLoginCanvas.h"

#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "game/startup/AgreementPopupCanvas.h"
#include "game/startup/TapTapSDKManager.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace ringpath::game {
namespace {

constexpr const char* codeVariable = "RINGPATH_STORE_DESKTOP_COMPLIANCE_CODE";

/// The login screen and the agreement popup from their templates, joined as the first scene joins them.
class TapTapLoginCanvasTest : public EngineTest {
protected:
    ~TapTapLoginCanvasTest() override { unsetenv(codeVariable); }

    void Open()
    {
        // The popup is handed over and the callback set before Show, so whatever Show sets off
        // finds both in place.
        TapTapSDKManager::AutoCreate();
        popup = Instantiate(Resources::Load<Node>("UI/AgreementPopupCanvas"))->Get<AgreementPopupCanvas>();
        popup->Hide();
        screen = Instantiate(Resources::Load<Node>("UI/TapTapLoginCanvas"))->Get<TapTapLoginCanvas>();
        screen->agreementPopupCanvas = popup;
        screen->SetAgreementContent("用户协议", "用户协议正文", "隐私政策", "隐私政策正文");
        screen->OnLoginAndCompliancePassed = Action::Unowned([this] { ++passes; });
        screen->Show();
        Step();
    }

    void Tap(std::string_view path)
    {
        PointerDispatcher::Click(screen->GetNode()->Find(path));
        Step(3);
    }
    bool LoginUsable() const { return screen->loginButton->IsInteractable(); }
    bool Shows(std::string_view path) const { return screen->GetNode()->Find(path)->IsActive(); }
    // The default of -1 tells a key that was never stored from a stored 0.
    static int StoredToggle() { return Preferences::GetInt(TapTapLoginCanvas::KEY_LOGIN_TOGGLE_AGREED, -1); }

    Ref<AgreementPopupCanvas> popup;
    Ref<TapTapLoginCanvas> screen;
    // Counts over the whole test: Open doesn't set it back to zero.
    int passes = 0;
};

TEST_F(TapTapLoginCanvasTest, TheToggleStartsOffGatesTheLoginAndIsRememberedAcrossLaunches)
{
    Open();
    EXPECT_FALSE(screen->agreementToggle->IsOn());
    EXPECT_FALSE(LoginUsable());
    EXPECT_FALSE(Shows("Card/Account/Logout"));
    EXPECT_FALSE(Shows("Card/Account/User"));
    EXPECT_EQ(screen->warningText->GetText(), TapTapLoginCanvas::healthAdvice);

    // Called directly, because the button is disabled and a tap wouldn't reach the handler's own
    // check for consent.
    screen->OnLoginClick();
    Step(3);
    EXPECT_TRUE(WasLogged("[TapTapLoginCanvas] 请先勾选同意协议"));
    EXPECT_FALSE(TapTapSDKManager::Instance()->IsLoggedIn());

    Tap("Card/Consent/Toggle");
    EXPECT_EQ(StoredToggle(), 1);
    EXPECT_TRUE(LoginUsable());

    // Open builds a new screen after this, so only the stored preference can make its switch start
    // on.
    Relaunch();
    Open();
    EXPECT_TRUE(screen->agreementToggle->IsOn());
    EXPECT_TRUE(LoginUsable());
}

TEST_F(TapTapLoginCanvasTest, ALoginShowsTheAccountAndOnlyACompliancePassHandsControlBack)
{
    // The code has to be set before the login, because that same tap leads to the compliance
    // check, and its answer arrives within the three frames that Tap steps.
    setenv(codeVariable, "1030", 1);
    Open();
    Tap("Card/Consent/Toggle");
    Tap("Card/Login");
    const TapTapSDKManager& manager = *TapTapSDKManager::Instance();
    ASSERT_TRUE(manager.IsLoggedIn());
    EXPECT_EQ(screen->userInfoText->GetText(), "当前用户: " + manager.CurrentAccount()->name);
    EXPECT_TRUE(Shows("Card/Account/User"));
    EXPECT_TRUE(Shows("Card/Account/Logout"));
    EXPECT_TRUE(LoginUsable());
    EXPECT_EQ(passes, 0);
    EXPECT_TRUE(WasLogged("[PopMsgPanel] ShowMsg: 当前为宵禁时段")) << "the player is told why";

    // Refused: the screen stays as it is, and a new login starts a new check.
    setenv(codeVariable, "500", 1);
    Tap("Card/Login");
    // From 0 to 1: the refusal counted nothing and the pass counts once.
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(WasLogged("[TapTapLoginCanvas] 防沉迷验证通过，可以进入游戏"));
}

TEST_F(TapTapLoginCanvasTest, LogoutAndASwitchOfAccountUntickTheToggleAndShowTheLoggedOutState)
{
    // Both ways have to end in the same state, so one body checks them. The logout is a tap of its
    // own, while the switch of account comes as the answer 1001 to a second login.
    struct Case {
        const char* way;
        std::function<void()> act;
    };
    for (const Case& each : {Case{"logout", [this] { Tap("Card/Account/Logout"); }}, Case{"switch account", [this] {
                                                                                              setenv(codeVariable,
                                                                                                     "1001", 1);
                                                                                              Tap("Card/Login");
                                                                                          }}}) {
        Relaunch();
        Open();
        // The tap flips the switch, so it gives consent only if the switch starts off. In the
        // second round that holds because the first one left 0 stored, and a relaunch keeps it.
        Tap("Card/Consent/Toggle");
        Tap("Card/Login");
        ASSERT_TRUE(TapTapSDKManager::Instance()->IsLoggedIn()) << each.way;
        each.act();
        EXPECT_FALSE(TapTapSDKManager::Instance()->IsLoggedIn()) << each.way;
        EXPECT_EQ(StoredToggle(), 0) << each.way;
        EXPECT_FALSE(LoginUsable()) << each.way;
        EXPECT_FALSE(Shows("Card/Account/Logout")) << each.way;
        EXPECT_FALSE(Shows("Card/Account/User")) << each.way;
        // Cleared in each round, so that a code set by one way can't answer the first login of the
        // next.
        unsetenv(codeVariable);
    }
}

TEST_F(TapTapLoginCanvasTest, TheLinksShowEachAgreementAtItsTopAndDisagreeingQuits)
{
    Open();
    Tap("Card/Links/PrivacyPolicy");
    ASSERT_TRUE(popup->GetNode()->IsActive());
    EXPECT_EQ(popup->titleText->GetText(), "隐私政策");
    EXPECT_EQ(popup->contentText->GetText(), "隐私政策正文");
    EXPECT_TRUE(popup->disagreeButton->GetNode()->IsActive());
    // 1 is the top of the text.
    EXPECT_FLOAT_EQ(popup->scrollRect->VerticalPosition(), 1);
    PointerDispatcher::Click(popup->agreeButton->GetNode());
    Step();
    EXPECT_FALSE(popup->GetNode()->IsActive());
    // Checked after agreeing as well, so that the quit request found at the end can only come from
    // the disagree button.
    EXPECT_FALSE(Application::IsQuitRequested());

    // The same popup object is shown again, so it has to replace the first agreement's text.
    Tap("Card/Links/UserAgreement");
    EXPECT_EQ(popup->contentText->GetText(), "用户协议正文");
    PointerDispatcher::Click(popup->disagreeButton->GetNode());
    Step();
    EXPECT_FALSE(popup->GetNode()->IsActive());
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(TapTapLoginCanvasTest, AHiddenScreenDoesNotHearACompliancePass)
{
    Open();
    screen->Hide();
    // Login and check go through the manager and not through the screen. The pass does happen, as
    // the flag below shows, so a count of 0 means that the hidden screen didn't pass it on.
    TapTapSDKManager::Instance()->Login().Result();
    TapTapSDKManager::Instance()->StartCompliance();
    Step(3);
    EXPECT_TRUE(TapTapSDKManager::Instance()->IsCompliancePassed());
    EXPECT_EQ(passes, 0);
}

} // namespace
} // namespace ringpath::game
