/*
 * Leads the player from the first scene to the play screen in one coroutine, `StartFlow`:
 * agreement texts, consent, store services, silent login with its compliance check, and the
 * launcher. The coroutine ends once that check has started, and the manager's events carry control
 * on from there. A silent login that fails, or a check that is refused or does not start, leads to
 * the login screen, whose success joins the same launcher step. The store manager is looked up
 * through its static `Instance`, while the agreement texts stay in fields because both the popup
 * and the login screen need them.
 */
#include "game/startup/FirstSceneController.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/ads/AdManager.h"
#include "game/ads/TakuAdManager.h"
#include "game/startup/AgreementPopupCanvas.h"
#include "game/startup/FailureNotice.h"
#include "game/startup/Launcher.h"
#include "game/startup/PlayGameCanvas.h"
#include "game/startup/TapTapLoginCanvas.h"
#include "game/startup/TapTapSDKManager.h"

#include <exception>

namespace ringpath::game {

RINGPATH_REGISTER(FirstSceneController)

void FirstSceneController::OnStart()
{
    // Not awaited: the flow goes on by itself over later frames.
    StartFlow();
}

Task FirstSceneController::StartFlow()
{
    // All three screens are hidden before the first wait, so none shows while the texts load.
    if (playGameCanvas)
        playGameCanvas->Hide();
    if (tapTapLoginCanvas)
        tapTapLoginCanvas->Hide();
    if (agreementPopupCanvas)
        agreementPopupCanvas->Hide();

    co_await LoadAgreementTexts();
    TapTapSDKManager::AutoCreate();
    // Gives the manager created above a frame before it is looked up.
    co_await NextFrame();

    TapTapSDKManager* manager = TapTapSDKManager::Instance();
    if (!manager) {
        Log::Error("[FirstSceneController] TapTapSDKManager初始化失败");
        co_await LoadLauncherAndShowGame();
        co_return;
    }
    // One missing consent is enough to enter the flow, which itself skips the agreement already
    // accepted.
    if (!TapTapSDKManager::HasAgreedUserAgreement() || !TapTapSDKManager::HasAgreedPrivacyPolicy()) {
        if (!co_await ShowAgreementFlow()) {
            QuitGame();
            // Returning here keeps the ads, the update check and the login below from starting
            // after a refusal.
            co_return;
        }
    }

    TakuAdManager::AutoCreate();
    AdManager::Initialize();
    manager->CheckForceUpdate();
    if (!manager->IsInitialized()) {
        // No compliance answer can come from a store that did not start, and the way on would wait for it for ever.
        Log::Error("[FirstSceneController] TapTapSDKManager未初始化，无法登录");
        ShowFailure("登录服务不可用", "商店服务未能启动，无法登录和验证。\n请退出后重新启动游戏。");
        co_return;
    }

    if (co_await manager->TrySilentLogin()) {
        Log::Info("[FirstSceneController] 静默登录成功，启动防沉迷验证...");
        // Both listeners go on before the check starts, so an answer that arrives during the call
        // is not missed.
        manager->OnCompliancePassed.Add(this, &FirstSceneController::OnCompliancePassedFromSilentLogin);
        manager->OnComplianceCallback.Add(this, &FirstSceneController::OnComplianceRefusedFromSilentLogin);
        if (manager->StartCompliance())
            co_return;
        // No answer will come: the login screen offers the check again.
        DetachSilentLogin();
        TapTapLoginCanvas::TellWhyNoPass(std::string(TapTapLoginCanvas::complianceNotStarted));
    }
    // Reached when silent login fails, and also when it succeeds but the compliance check does not
    // start.
    ShowLoginCanvas();
}

Task FirstSceneController::LoadAgreementTexts()
{
    privacyPromptContent = co_await LoadTextFile("Agreements/PrivacyPrompt.txt");
    userAgreementContent = co_await LoadTextFile("Agreements/UserAgreement.txt");
    privacyPolicyContent = co_await LoadTextFile("Agreements/PrivacyPolicy.txt");
}

TaskOf<std::string> FirstSceneController::LoadTextFile(std::string relativePath)
{
    if (std::optional<std::string> text = Resources::LoadText(relativePath))
        co_return std::move(*text);
    Log::Error("[FirstSceneController] 加载协议文件失败: {}", relativePath);
    co_return std::string();
}

// True only when both agreements stand accepted. Each is recorded right after its own answer:
// accepting the first and refusing the second returns false with only the first recorded.
TaskOf<bool> FirstSceneController::ShowAgreementFlow()
{
    if (!TapTapSDKManager::HasAgreedUserAgreement()) {
        if (!co_await ShowAgreementPopup(userAgreementTitle, userAgreementContent, true))
            co_return false;
        TapTapSDKManager::SetAgreedUserAgreement();
        // Both agreements use the same popup, which the click has just hidden; the 0.3 second
        // pause separates the two showings.
        co_await WaitSeconds(0.3f);
    }
    if (TapTapSDKManager::HasAgreedPrivacyPolicy())
        co_return true;
    if (!co_await ShowAgreementPopup(privacyPolicyTitle, privacyPolicyContent, true))
        co_return false;
    TapTapSDKManager::SetAgreedPrivacyPolicy();
    co_return true;
}

// Turns a button click into a value to await: the coroutine stays suspended until one of the two
// actions sets the answer. Each action holds a copy of the completion source, and the copies share
// one result.
TaskOf<bool> FirstSceneController::ShowAgreementPopup(std::string title, std::string content, bool showDisagreeButton)
{
    const CompletionSource<bool> answer;
    if (!agreementPopupCanvas) {
        Log::Error("[FirstSceneController] AgreementPopupCanvas未设置");
        answer.SetResult(true);
    } else {
        agreementPopupCanvas->Show(std::move(title), std::move(content),
                                   Action(this, [answer] { answer.SetResult(true); }),
                                   Action(this, [answer] { answer.SetResult(false); }), showDisagreeButton);
    }
    co_return co_await answer.GetTask();
}

void FirstSceneController::ShowLoginCanvas()
{
    if (!tapTapLoginCanvas) {
        Log::Error("[FirstSceneController] TapTapLoginCanvas未设置");
        LoadLauncherAndShowGame();
        return;
    }
    tapTapLoginCanvas->SetAgreementContent(userAgreementTitle, userAgreementContent, privacyPolicyTitle,
                                           privacyPolicyContent);
    // Assigned, not added, so showing the screen again still leaves a single handler.
    tapTapLoginCanvas->OnLoginAndCompliancePassed = Action(this, &FirstSceneController::OnLoginSuccess);
    tapTapLoginCanvas->Show();
}

void FirstSceneController::OnLoginSuccess()
{
    Log::Info("[FirstSceneController] 登录成功并通过防沉迷验证");
    if (tapTapLoginCanvas)
        tapTapLoginCanvas->Hide();
    LoadLauncherAndShowGame();
}

// Takes off both listeners together, since either answer settles the silent attempt. One left
// behind would also react to the check that the login screen runs later, and a pass there would
// load the launcher a second time. The manager is looked up anew because this runs from callbacks,
// outside `StartFlow`.
void FirstSceneController::DetachSilentLogin()
{
    if (TapTapSDKManager* manager = TapTapSDKManager::Instance()) {
        manager->OnCompliancePassed.Remove(this, &FirstSceneController::OnCompliancePassedFromSilentLogin);
        manager->OnComplianceCallback.Remove(this, &FirstSceneController::OnComplianceRefusedFromSilentLogin);
    }
}

void FirstSceneController::OnCompliancePassedFromSilentLogin()
{
    DetachSilentLogin();
    Log::Info("[FirstSceneController] 静默登录防沉迷验证通过");
    LoadLauncherAndShowGame();
}

void FirstSceneController::OnComplianceRefusedFromSilentLogin(int code, const std::string& message)
{
    // Codes that are no refusal are ignored with both listeners still attached, so a later pass or
    // refusal is still heard.
    if (!TapTapSDKManager::IsRefusal(code))
        return;
    DetachSilentLogin();
    ShowLoginCanvas();
    // The login screen starts listening only now, so the refusal that brought it is told here.
    TapTapLoginCanvas::TellWhyNoPass(message);
}

// The common last step of the silent and the manual login. The play screen appears only after the
// launcher has loaded; a load that throws ends in the failure notice instead.
Task FirstSceneController::LoadLauncherAndShowGame()
{
    Log::Info("[FirstSceneController] 开始加载Launcher...");
    Ref<Launcher> launcher = Launcher::Instance();
    // A launcher that already exists is reused; otherwise one is added to this controller's own
    // node.
    if (!launcher)
        launcher = GetNode()->Add<Launcher>();
    std::string failure;
    try {
        co_await launcher->Load();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        Log::Error("[FirstSceneController] Launcher加载失败: {}", failure);
        ShowFailure("游戏加载失败", std::move(failure));
        co_return;
    }
    Log::Info("[FirstSceneController] Launcher加载完成");
    ShowPlayGameCanvas();
}

void FirstSceneController::ShowFailure(std::string title, std::string reason)
{
    // Both buttons quit, so neither answer leads back to a flow that has already stopped.
    const Action quit = Action::Unowned([] { Application::Quit(); });
    FailureNotice::Show({.title = std::move(title),
                         .content = std::move(reason),
                         .confirmText = "退出游戏",
                         .cancelText = "退出",
                         .OnConfirm = quit,
                         .OnCancel = quit});
}

void FirstSceneController::ShowPlayGameCanvas()
{
    if (!playGameCanvas)
        return;
    playGameCanvas->Show();
    Log::Info("[FirstSceneController] 显示PlayGameCanvas");
}

void FirstSceneController::QuitGame()
{
    Log::Info("[FirstSceneController] 用户不同意协议，退出游戏");
    Application::Quit();
}

} // namespace ringpath::game
