/*
 * Runs a settings popup whose toggles set the music and sound volumes to 1 or 0 and whose buttons
 * open a link, quit, close the screen or redeem a code. Show fetches the canvas, opens it and
 * reads the toggles from SoundManager, while OnStart connects the controls. A redeem starts in
 * OnRedeemConfirm, which sets _isRedeeming and disables the input, and ends in CompleteRedeem,
 * which undoes both and shows the result.
 */
#include "game/startup/SetupCanvas.h"

#include "engine/core/Text.h"
#include "engine/input/Links.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "game/cdk/CDKRedeemSystem.h"
#include "game/presentation/audio/BGMManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "sdk/ServiceSettings.h"

namespace ringpath::game {
namespace {

const char* OnOff(bool isOn)
{
    return isOn ? "开启" : "关闭";
}

/// Sets the volume, tells its listeners, and stores it at once.
void Store(SoundManager::PrefabsFloat& volume, bool isOn)
{
    // A toggle knows only full volume and silence, so switching off and on again turns a volume of
    // 0.4 into 1.
    const float value = isOn ? 1.0f : 0.0f;
    volume.ChangeValue(value);
    Preferences::SetFloat(volume.key, value);
    Preferences::Save();
}

} // namespace

RINGPATH_REGISTER(SetupCanvas)

void SetupCanvas::Show()
{
    GetSingleton(Callback<void(Ref<SetupCanvas>)>::Unowned([](Ref<SetupCanvas> canvas) {
        canvas->Open(CanvasType::PopUpPanel, false);
        // Volumes can change while the popup is closed, so the toggles are read afresh at each
        // opening.
        canvas->RefreshToggles();
    }));
}

void SetupCanvas::GetSingleton(Callback<void(Ref<SetupCanvas>)> callback)
{
    BaseCanvas::GetSingleton<SetupCanvas>(std::move(callback));
}

void SetupCanvas::RefreshToggles()
{
    // Any volume above 0 counts as on, so 0.4 shows a ticked toggle. The toggles are set without
    // notifying; otherwise their handlers would store that 0.4 as 1 merely because the screen was
    // refreshed.
    const Ref<SoundManager> sound = SoundManager::singleton();
    if (musicToggle)
        musicToggle->SetIsOnWithoutNotify(sound->musicVolume.value > 0);
    if (soundToggle)
        soundToggle->SetIsOnWithoutNotify(sound->soundVolume.value > 0);
}

void SetupCanvas::OnStart()
{
    RefreshToggles();
    if (musicToggle)
        musicToggle->onValueChanged.Add(this, &SetupCanvas::OnMusicToggle);
    if (soundToggle)
        soundToggle->onValueChanged.Add(this, &SetupCanvas::OnSoundToggle);
    // The table pairs each button field with its handler, so a new button needs only a new pair;
    // the loop skips buttons that are not assigned.
    const std::pair<const OptionalRef<Button>&, void (SetupCanvas::*)()> buttons[] = {
        {communityButton, &SetupCanvas::OnCommunityClick},    {redeemCodeButton, &SetupCanvas::OnRedeemCodeClick},
        {exitGameButton, &SetupCanvas::OnExitGameClick},      {closeButton, &SetupCanvas::OnCloseClick},
        {redeemConfirmButton, &SetupCanvas::OnRedeemConfirm}, {redeemCloseButton, &SetupCanvas::HideRedeemPanel}};
    for (const auto& [button, handler] : buttons)
        if (button)
            button->onClick.Add(this, handler);
    // Submitting the field takes the same path as the confirm button, and OnRedeemConfirm reads
    // the text from the field itself, so the argument goes unused.
    if (redeemInputField)
        redeemInputField->onSubmit.Add(this, [this](const std::string&) { OnRedeemConfirm(); });
    // Hides the panel whatever state it was saved in, until the redeem button opens it.
    HideRedeemPanel();
}

void SetupCanvas::OnMusicToggle(bool isOn)
{
    Store(SoundManager::singleton()->musicVolume, isOn);
    if (isOn) {
        // Music starts only in these two scenes; in others, switching it on changes the volume and
        // leaves the choice of track alone.
        if (const std::string& scene = Scenes::ActiveName(); scene == "Building" || scene == "First")
            BGMManager::singleton()->PlayBGM("Building");
    } else {
        BGMManager::singleton()->StopBGM();
    }
    Log::Info("[SetupCanvas] 音乐: {}", OnOff(isOn));
}

void SetupCanvas::OnSoundToggle(bool isOn)
{
    Store(SoundManager::singleton()->soundVolume, isOn);
    Log::Info("[SetupCanvas] 音效: {}", OnOff(isOn));
}

void SetupCanvas::OnCommunityClick()
{
    Log::Info("[SetupCanvas] 打开社区链接");
    // The link is read at each click, and an empty setting ends in a warning instead of an attempt
    // to open nothing.
    const std::string link = sdk::ServiceSettings::Text(QQ_GROUP_URL);
    if (link.empty()) {
        Log::Warning("[SetupCanvas] 未设置社区链接");
        return;
    }
    // The desktop's opener takes the link as one argument; no shell reads it.
    if (!Links::Open(link))
        Log::Warning("[SetupCanvas] 社区链接未能打开");
}

void SetupCanvas::OnRedeemCodeClick()
{
    Log::Info("[SetupCanvas] 打开兑换码面板");
    OpenRedeemPanel();
}

void SetupCanvas::OpenRedeemPanel()
{
    // Created when the panel opens, so that OnRedeemConfirm can find an instance later.
    CDKRedeemSystem::AutoCreate();
    if (redeemPanel)
        redeemPanel->SetActive(true);
    if (redeemInputField)
        redeemInputField->SetText("");
    ShowStatus("", successColor);
    SetRedeemUsable(true);
    _isRedeeming = false;
}

void SetupCanvas::HideRedeemPanel()
{
    if (redeemPanel)
        redeemPanel->SetActive(false);
}

// Covers only the field and the confirm button; the panel's close button stays usable during a
// redeem.
void SetupCanvas::SetRedeemUsable(bool usable)
{
    if (redeemInputField)
        redeemInputField->SetInteractable(usable);
    if (redeemConfirmButton)
        redeemConfirmButton->SetInteractable(usable);
}

void SetupCanvas::ShowStatus(const std::string& text, Color color)
{
    if (!redeemStatusText)
        return;
    redeemStatusText->SetText(text);
    redeemStatusText->SetColor(color);
}

void SetupCanvas::OnRedeemConfirm()
{
    // The confirm button and the field's submit event both end here, so the flag turns away a
    // repeat from either.
    if (_isRedeeming)
        return;
    // Trimming drops blanks around a pasted code, and a field of blanks alone counts as empty, as
    // does a missing field.
    const std::string code = redeemInputField ? Text::Trim(redeemInputField->GetText()) : std::string();
    if (code.empty()) {
        ShowStatus("请输入兑换码", failureColor);
        return;
    }
    const Ref<CDKRedeemSystem> system = CDKRedeemSystem::Instance();
    if (!system) {
        CompleteRedeem(false, "兑换系统未就绪");
        return;
    }
    // The busy state is set before the call; if a callback came back at once, setting it
    // afterwards would lock the panel again after CompleteRedeem had freed it.
    _isRedeeming = true;
    SetRedeemUsable(false);
    ShowStatus("兑换中...", successColor);
    // The answer may come after the canvas is gone, so each callback tests this reference and then
    // drops the result.
    const Ref<SetupCanvas> self(this);
    system->Redeem(
        code,
        [self](const std::string& rewards) {
            if (self)
                self->CompleteRedeem(true, "兑换成功！获得：" + rewards);
        },
        [self](const std::string& failure) {
            if (self)
                self->CompleteRedeem(false, failure);
        });
}

void SetupCanvas::CompleteRedeem(bool succeeded, const std::string& text)
{
    _isRedeeming = false;
    ShowStatus(text, succeeded ? successColor : failureColor);
    SetRedeemUsable(true);
    // Only a success clears the field; after a failure the code stays, so that a typing mistake
    // can be corrected.
    if (succeeded && redeemInputField)
        redeemInputField->SetText("");
}

void SetupCanvas::OnExitGameClick()
{
    Log::Info("[SetupCanvas] 退出游戏");
    Application::Quit();
}

} // namespace ringpath::game
