/*
 * Runs a login screen on which an agreement toggle gates the login button and the account work
 * goes through TapTapSDKManager. OnLoginClick leads to DoLogin, which awaits the login and then
 * starts the compliance check. The verdict comes later through the manager's events: a pass calls
 * OnLoginAndCompliancePassed and a refusal shows a toast. These events are connected in OnEnable
 * and removed in OnDisable. The toggle's state lives in Preferences, from which RefreshUI restores
 * it.
 */
#include "game/startup/TapTapLoginCanvas.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/startup/AgreementPopupCanvas.h"
#include "game/startup/TapTapSDKManager.h"

namespace ringpath::game {
namespace {

constexpr float complianceToastSeconds = 3;
constexpr std::string_view complianceRefused = "防沉迷验证未通过";

} // namespace

RINGPATH_REGISTER(TapTapLoginCanvas)

void TapTapLoginCanvas::OnCreate()
{
    if (agreementToggle)
        agreementToggle->onValueChanged.Add(this, &TapTapLoginCanvas::OnToggleChanged);
    const std::pair<const OptionalRef<Button>&, void (TapTapLoginCanvas::*)()> buttons[] = {
        {loginButton, &TapTapLoginCanvas::OnLoginClick},
        {logoutButton, &TapTapLoginCanvas::OnLogoutClick},
        {userAgreementButton, &TapTapLoginCanvas::OnUserAgreementClick},
        {privacyPolicyButton, &TapTapLoginCanvas::OnPrivacyPolicyClick}};
    for (const auto& [button, handler] : buttons)
        if (button)
            button->onClick.Add(this, handler);
}

void TapTapLoginCanvas::OnEnable()
{
    // Without a manager nothing is connected, and the next enable tries again; so the manager
    // should exist before this screen is shown.
    if (TapTapSDKManager* manager = TapTapSDKManager::Instance()) {
        manager->OnCompliancePassed.Add(this, &TapTapLoginCanvas::OnCompliancePassed);
        manager->OnSwitchAccount.Add(this, &TapTapLoginCanvas::OnSwitchAccount);
        manager->OnComplianceCallback.Add(this, &TapTapLoginCanvas::OnComplianceResult);
    }
    RefreshUI();
}

void TapTapLoginCanvas::OnDisable()
{
    // Mirrors OnEnable: a handler added there must be removed here too, or it would go on
    // answering events while the screen is disabled.
    if (TapTapSDKManager* manager = TapTapSDKManager::Instance()) {
        manager->OnCompliancePassed.Remove(this, &TapTapLoginCanvas::OnCompliancePassed);
        manager->OnSwitchAccount.Remove(this, &TapTapLoginCanvas::OnSwitchAccount);
        manager->OnComplianceCallback.Remove(this, &TapTapLoginCanvas::OnComplianceResult);
    }
}

// Only stores the texts; they reach the popup when an agreement button is clicked, so until this
// is called the popup would get empty ones.
void TapTapLoginCanvas::SetAgreementContent(std::string userTitle, std::string userContent, std::string privacyTitle,
                                            std::string privacyContent)
{
    userAgreementTitle = std::move(userTitle);
    userAgreementContent = std::move(userContent);
    privacyPolicyTitle = std::move(privacyTitle);
    privacyPolicyContent = std::move(privacyContent);
}

void TapTapLoginCanvas::Show()
{
    GetNode()->SetActive(true);
    // Called outright, so that a screen that was already active is brought up to date as well.
    RefreshUI();
}

void TapTapLoginCanvas::Hide()
{
    GetNode()->SetActive(false);
}

void TapTapLoginCanvas::RefreshUI()
{
    const TapTapSDKManager* manager = TapTapSDKManager::Instance();
    const bool isLoggedIn = manager && manager->IsLoggedIn();
    if (logoutButton)
        logoutButton->GetNode()->SetActive(isLoggedIn);
    if (userInfoText) {
        // isLoggedIn is true only when there is a manager, so the pointer can be used here; the
        // account must be set whenever IsLoggedIn says so.
        if (isLoggedIn)
            userInfoText->SetText("当前用户: " + manager->CurrentAccount()->name);
        userInfoText->GetNode()->SetActive(isLoggedIn);
    }
    // Only a stored 1 ticks the toggle. It is set without notifying, since the handler would write
    // back the value just read.
    if (agreementToggle)
        agreementToggle->SetIsOnWithoutNotify(Preferences::GetInt(KEY_LOGIN_TOGGLE_AGREED) == 1);
    // Reads the toggle, not the stored value, so it has to come after the toggle is restored.
    UpdateLoginButtonState();
    if (warningText)
        warningText->SetText(healthAdvice);
}

void TapTapLoginCanvas::UpdateLoginButtonState()
{
    if (loginButton && agreementToggle)
        loginButton->SetInteractable(agreementToggle->IsOn());
}

void TapTapLoginCanvas::OnToggleChanged(bool isOn)
{
    Preferences::SetInt(KEY_LOGIN_TOGGLE_AGREED, isOn ? 1 : 0);
    Preferences::Save();
    UpdateLoginButtonState();
}

void TapTapLoginCanvas::OnLoginClick()
{
    // Tested again although an unticked toggle disables the button, because this public method can
    // also be called directly. A screen without a toggle lets the login through.
    if (agreementToggle && !agreementToggle->IsOn()) {
        Log::Info("[TapTapLoginCanvas] 请先勾选同意协议");
        return;
    }
    DoLogin();
}

Task TapTapLoginCanvas::DoLogin()
{
    // Keeps a second click from starting another login while this one is pending. The ways out
    // below call UpdateLoginButtonState, directly or through RefreshUI, which ties the button to
    // the toggle again.
    if (loginButton)
        loginButton->SetInteractable(false);
    TapTapSDKManager* manager = TapTapSDKManager::Instance();
    if (!manager) {
        Log::Error("[TapTapLoginCanvas] TapTapSDKManager未初始化");
        UpdateLoginButtonState();
        co_return;
    }
    const std::optional<TapTapAccount> account = co_await manager->Login();
    // Login turns an exception into an empty result, so this covers a failed login as well as one
    // that gave no account.
    if (!account) {
        UpdateLoginButtonState();
        co_return;
    }
    Log::Info("[TapTapLoginCanvas] 登录成功: " + account->name + "，启动防沉迷验证...");
    RefreshUI();
    // True means only that the check has started, and the verdict follows as an event. False
    // brings no event, so the player is told here.
    if (!manager->StartCompliance())
        TellWhyNoPass(std::string(complianceNotStarted));
}

void TapTapLoginCanvas::OnComplianceResult(int code, const std::string& message)
{
    // The event carries every code, a pass included, so only those listed as refusals lead to a
    // toast.
    if (TapTapSDKManager::IsRefusal(code))
        TellWhyNoPass(message);
}

void TapTapLoginCanvas::TellWhyNoPass(const std::string& reason)
{
    // An empty reason is replaced by the general refusal line, so the toast is not blank.
    PopMsgPanel::ShowMsg(reason.empty() ? std::string(complianceRefused) : reason, complianceToastSeconds);
}

void TapTapLoginCanvas::OnCompliancePassed()
{
    Log::Info("[TapTapLoginCanvas] 防沉迷验证通过，可以进入游戏");
    OnLoginAndCompliancePassed();
}

void TapTapLoginCanvas::OnSwitchAccount()
{
    Log::Info("[TapTapLoginCanvas] 用户请求切换账号");
    if (agreementToggle)
        agreementToggle->SetIsOn(false);
    RefreshUI();
}

void TapTapLoginCanvas::OnLogoutClick()
{
    // Comes before RefreshUI, which takes the visibility of the logout button and user name from
    // the manager's login state.
    if (TapTapSDKManager* manager = TapTapSDKManager::Instance())
        manager->Logout();
    if (agreementToggle)
        agreementToggle->SetIsOn(false);
    RefreshUI();
}

void TapTapLoginCanvas::OnUserAgreementClick()
{
    ShowAgreement(userAgreementTitle, userAgreementContent);
}

void TapTapLoginCanvas::OnPrivacyPolicyClick()
{
    ShowAgreement(privacyPolicyTitle, privacyPolicyContent);
}

void TapTapLoginCanvas::ShowAgreement(const std::string& title, const std::string& content)
{
    // QuitGame is static, so the handler given to the popup is not bound to this screen.
    if (agreementPopupCanvas)
        agreementPopupCanvas->Show(title, content, {}, {&QuitGame}, true);
}

void TapTapLoginCanvas::QuitGame()
{
    Application::Quit();
}

} // namespace ringpath::game
