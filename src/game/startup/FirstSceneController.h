#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

#include <string>

namespace ringpath::game {

class AgreementPopupCanvas;
class PlayGameCanvas;
class TapTapLoginCanvas;

/// Runs the road from launch to the play screen in the first scene: the agreements once a device, the store and the
/// ads, the login (silent or on the login screen), the compliance pass, the one-time load, and then the play screen.
class FirstSceneController : public Component {
public:
    Task StartFlow();
    Task LoadAgreementTexts();
    /// The shipped file's text; empty, with the error logged, when it cannot be read.
    static TaskOf<std::string> LoadTextFile(std::string relativePath);
    /// False when the player refused one of the agreements.
    TaskOf<bool> ShowAgreementFlow();
    TaskOf<bool> ShowAgreementPopup(std::string title, std::string content, bool showDisagreeButton);
    void ShowLoginCanvas();
    void OnLoginSuccess();
    void OnCompliancePassedFromSilentLogin();
    Task LoadLauncherAndShowGame();
    void ShowPlayGameCanvas();
    static void QuitGame();

    OptionalRef<PlayGameCanvas> playGameCanvas;
    OptionalRef<TapTapLoginCanvas> tapTapLoginCanvas;
    OptionalRef<AgreementPopupCanvas> agreementPopupCanvas;

    std::string privacyPromptTitle = "用户隐私协议提示";
    std::string userAgreementTitle = "用户协议";
    std::string privacyPolicyTitle = "隐私政策";
    std::string privacyPromptContent;
    std::string userAgreementContent;
    std::string privacyPolicyContent;

private:
    void OnStart() override;
    /// After a silent login, a refused compliance check hands the player to the login screen.
    void OnComplianceRefusedFromSilentLogin(int code, const std::string& message);
    void DetachSilentLogin();
    /// Tells the player what stopped the way in (a resource of the load, a store that did not start), and offers
    /// only to quit.
    static void ShowFailure(std::string title, std::string reason);

    RINGPATH_FIELDS(FirstSceneController, Component, playGameCanvas, tapTapLoginCanvas, agreementPopupCanvas,
                    privacyPromptTitle, userAgreementTitle, privacyPolicyTitle)
};

} // namespace ringpath::game
