#pragma once

#include "engine/core/Color.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <string>
#include <string_view>

namespace ringpath::engine {
class Button;
class InputField;
class Label;
class Toggle;
} // namespace ringpath::engine

namespace ringpath::game {

/// The settings popup: music and sound on or off, the community group's page, the gift-code panel and quitting the
/// game. A screen of the stack, loaded on first use and kept while it lives; once it is destroyed, the next `Show`
/// loads it anew.
class SetupCanvas : public BaseCanvas {
public:
    /// The service setting that holds the community group's share link. It carries a key, so it is never logged.
    static constexpr std::string_view QQ_GROUP_URL = "community.qq_group_url";
    static constexpr Color successColor{0.2f, 0.8f, 0.2f, 1};
    static constexpr Color failureColor{0.9f, 0.3f, 0.3f, 1};

    /// Opens the screen as a popup, with the toggles showing the current volumes.
    static void Show();
    static void GetSingleton(Callback<void(Ref<SetupCanvas>)> callback);
    void RefreshToggles();

    void OnMusicToggle(bool isOn);
    void OnSoundToggle(bool isOn);
    void OnCommunityClick();
    void OnRedeemCodeClick();
    void OnExitGameClick();
    void OnRedeemConfirm();
    void HideRedeemPanel();

    bool IsRedeeming() const { return _isRedeeming; }

    OptionalRef<Toggle> musicToggle;
    OptionalRef<Toggle> soundToggle;
    OptionalRef<Button> communityButton;
    OptionalRef<Button> redeemCodeButton;
    OptionalRef<Button> exitGameButton;
    OptionalRef<Button> closeButton;
    OptionalRef<Node> redeemPanel;
    OptionalRef<InputField> redeemInputField;
    OptionalRef<Button> redeemConfirmButton;
    OptionalRef<Button> redeemCloseButton;
    OptionalRef<Label> redeemStatusText;

private:
    void OnStart() override;

    void OpenRedeemPanel();
    void CompleteRedeem(bool succeeded, const std::string& text);
    void ShowStatus(const std::string& text, Color color);
    void SetRedeemUsable(bool usable);

    bool _isRedeeming = false;

    RINGPATH_FIELDS(SetupCanvas, BaseCanvas, musicToggle, soundToggle, communityButton, redeemCodeButton,
                    exitGameButton, closeButton, redeemPanel, redeemInputField, redeemConfirmButton, redeemCloseButton,
                    redeemStatusText)
};

} // namespace ringpath::game
