#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace ringpath::engine {
class Button;
class Label;
class Toggle;
} // namespace ringpath::engine

namespace ringpath::game {

class AgreementPopupCanvas;

/// The login screen of the first scene: a ticked toggle accepts the agreements and enables the login button, the login
/// goes through the store wrapper, and its compliance pass hands control back to whoever set
/// `OnLoginAndCompliancePassed`. It listens to the wrapper only while it is shown.
class TapTapLoginCanvas : public Component {
public:
    static constexpr std::string_view KEY_LOGIN_TOGGLE_AGREED = "TapTap_LoginToggleAgreed";
    static constexpr std::string_view healthAdvice = "抵制不良游戏 拒绝盗版游戏 注意自我保护 谨防受骗上当\n"
                                                     "适度游戏益脑 沉迷游戏伤身 合理安排时间 享受健康生活";
    static constexpr std::string_view complianceNotStarted = "防沉迷验证未能启动，请重新登录";

    void SetAgreementContent(std::string userAgreementTitle, std::string userAgreementContent,
                             std::string privacyPolicyTitle, std::string privacyPolicyContent);
    void Show();
    void Hide();

    void OnToggleChanged(bool isOn);
    void OnLoginClick();
    void OnLogoutClick();
    void OnUserAgreementClick();
    void OnPrivacyPolicyClick();
    void OnCompliancePassed();
    void OnSwitchAccount();
    void RefreshUI();
    void UpdateLoginButtonState();
    static void QuitGame();
    /// Says in a toast why no compliance pass came (a refusal, or a check that could not start), since the screen
    /// itself stays as it is.
    static void TellWhyNoPass(const std::string& reason);
    Task DoLogin();

    OptionalRef<Toggle> agreementToggle;
    OptionalRef<Button> loginButton;
    OptionalRef<Button> logoutButton;
    OptionalRef<Label> userInfoText;
    OptionalRef<Label> warningText;
    OptionalRef<Button> userAgreementButton;
    OptionalRef<Button> privacyPolicyButton;
    OptionalRef<AgreementPopupCanvas> agreementPopupCanvas;

    /// Replaced, not added to, by each caller.
    Action OnLoginAndCompliancePassed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowAgreement(const std::string& title, const std::string& content);
    void OnComplianceResult(int code, const std::string& message);

    std::string userAgreementTitle;
    std::string userAgreementContent;
    std::string privacyPolicyTitle;
    std::string privacyPolicyContent;

    RINGPATH_FIELDS(TapTapLoginCanvas, Component, agreementToggle, loginButton, logoutButton, userInfoText, warningText,
                    userAgreementButton, privacyPolicyButton, agreementPopupCanvas)
};

} // namespace ringpath::game
