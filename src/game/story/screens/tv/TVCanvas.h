#pragma once

#include "framework/pools/SelfGrowthPrefab.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <optional>
#include <string>

namespace ringpath::engine {
class Button;
class Label;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

/// One row of the television's list: an ad unlock, how many views it has, and its watch button.
class TVUnlockItem : public Component {
public:
    OptionalRef<Label> nameText;
    OptionalRef<Label> progressText;
    OptionalRef<Button> watchButton;
    OptionalRef<Label> buttonText;
    /// Shown while the unlock is not yet reached.
    OptionalRef<Node> highlightFrame;

    void Setup(const AdUnlockConfig& config);
    void OnWatchClick();

private:
    std::optional<AdUnlockConfig> _config;

    RINGPATH_FIELDS(TVUnlockItem, Component, nameText, progressText, watchButton, buttonText, highlightFrame)
};

/// The television's screen, where watching ads unlocks the faster speeds and the automatic pickup; before it opens
/// for the first time, and once more after the last letter has come, it plays a dialogue of the story.
class TVCanvas : public BaseCanvas {
public:
    static constexpr std::string_view IntroDialogueId = "tv_intro";
    static constexpr std::string_view EndingDialogueId = "tv_ending";
    static constexpr std::string_view LastLetterId = "letter_最后的信";

    /// The television's use: plays the pending dialogue first, or opens the screen at once.
    static void Show();
    static void GetSingleton(Callback<void(Ref<TVCanvas>)> callback);
    /// The dialogue that the next use plays, or empty.
    static std::string GetPendingDialogue();

    void Refresh();

    Ref<RectTransform> contentParent;
    Ref<TVUnlockItem> itemTemplate;
    OptionalRef<Button> closeButton;
    OptionalRef<Label> adCountText;
    OptionalRef<Node> dailyActivateParent;
    OptionalRef<Label> dailyActivateText;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenAndRefresh();
    void OnDialogueEnded(const std::string& dialogueId);
    void UpdateAdCountText();

    std::unique_ptr<framework::SelfGrowthPrefab<TVUnlockItem>> _itemPool;
    /// The dialogue whose end opens the screen.
    std::string _awaitedDialogue;

    RINGPATH_FIELDS(TVCanvas, BaseCanvas, contentParent, itemTemplate, closeButton, adCountText, dailyActivateParent,
                    dailyActivateText)
};

} // namespace ringpath::game
