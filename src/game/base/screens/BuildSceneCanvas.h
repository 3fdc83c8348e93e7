#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace ringpath::engine {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

class SpeedButton;

/// The base scene's heads-up screen: the quest, backpack, hero and settings buttons, the card grid's page controls,
/// the notice dots, and for a pressed or dragged card the long-press ring and the page hints at the screen's edges.
/// It belongs to the scene, not to the screen stack, and is never opened or closed.
class BuildSceneCanvas : public Component {
public:
    OptionalRef<Button> questButton;
    OptionalRef<Button> backpackButton;
    OptionalRef<Button> heroButton;
    OptionalRef<Button> setupButton;
    OptionalRef<Button> prevPageButton;
    OptionalRef<Button> nextPageButton;
    OptionalRef<Node> levelUpIndicator;
    OptionalRef<Node> questCompleteIndicator;
    OptionalRef<SpeedButton> speedButton;
    OptionalRef<Label> pageText;
    OptionalRef<Image> leftPageHintImage;
    OptionalRef<Image> rightPageHintImage;
    OptionalRef<Node> longPressProgressRoot;
    OptionalRef<Image> longPressProgressFill;
    float pageHintStartScale = 2;
    float pageHintEndScale = 1;

    /// None outside the base scene.
    static Ref<BuildSceneCanvas> Instance();

    void ShowLongPressProgress(Vector3 worldPosition, float progress);
    void HideLongPressProgress(bool immediate);
    void ShowLeftPageHint(float progress);
    void ShowRightPageHint(float progress);
    void HideLeftPageHint();
    void HideRightPageHint();
    void HideAllPageHints();
    void UpdatePageUI();
    void UpdateLevelUpIndicator();
    /// Shown once the tutorial has opened the quests to the player.
    void UpdateQuestButton();
    void UpdateQuestCompleteIndicator();
    /// A quest is completed and waits to be claimed.
    static bool HasCompletedQuest();
    /// Shown exactly while the base's speed-up is unlocked by ads.
    void UpdateSpeedButton();

    void OnQuestButtonClick();
    void OnBackpackButtonClick();
    void OnHeroButtonClick();
    void OnSetupButtonClick();
    void OnPrevPageClick();
    void OnNextPageClick();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnPageChanged(int page);
    void OnExpChanged(int /*amount*/) { UpdateLevelUpIndicator(); }
    void OnLevelChanged(int /*level*/) { UpdateLevelUpIndicator(); }
    void OnQuestCompleted(const std::string& /*questId*/) { UpdateQuestCompleteIndicator(); }
    void OnQuestClaimed(const std::string& /*questId*/) { UpdateQuestCompleteIndicator(); }
    void OnTutorialComplete(const std::string& tutorialId);
    void ShowPageHint(const OptionalRef<Image>& image, bool& showing, float progress);
    void HidePageHint(const OptionalRef<Image>& image, bool& showing);

    bool isShowingLeftHint = false;
    bool isShowingRightHint = false;
    bool isShowingRing = false;

    RINGPATH_FIELDS(BuildSceneCanvas, Component, questButton, backpackButton, heroButton, setupButton, prevPageButton,
                    nextPageButton, levelUpIndicator, questCompleteIndicator, speedButton, pageText, leftPageHintImage,
                    rightPageHintImage, longPressProgressRoot, longPressProgressFill, pageHintStartScale,
                    pageHintEndScale, OnQuestButtonClick, OnBackpackButtonClick, OnHeroButtonClick, OnSetupButtonClick,
                    OnPrevPageClick, OnNextPageClick)
};

} // namespace ringpath::game
