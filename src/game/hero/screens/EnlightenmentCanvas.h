#pragma once

#include "game/hero/WolfTalentData.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <optional>

namespace ringpath::engine {
class Button;
class Image;
class Label;
class ScrollView;
} // namespace ringpath::engine

namespace ringpath::framework {
template <class T>
class SelfGrowthPrefab;
}

namespace ringpath::game {

class WolfTalentItemUI;

/// The talent screen of the base: every talent as a row of a list that pages left and right, and the chosen one's
/// name, flavour, effects, icon and cost, with the button that unlocks it or switches to it. The rules are the
/// talent system's; the screen asks and reports.
class EnlightenmentCanvas : public BaseCanvas {
public:
    static void GetSingleton(Callback<void(Ref<EnlightenmentCanvas>)> callback);
    static Ref<EnlightenmentCanvas> Singleton();
    /// What unlocking the talent takes, with the amount owned, or that it is unlocked or free.
    static std::string UnlockCostText(const WolfTalentData& talent, bool isUnlocked, int owned);

    /// Fills the screen, with nothing selected.
    void Show();
    void SelectTalent(WolfTalentType type);
    void ClearSelection();
    void OnUnlockClick();
    void OnSwitchClick();
    void OnScrollLeft();
    void OnScrollRight();
    void UpdateScrollButtons();

    std::optional<WolfTalentType> Selected() const { return selectedTalent; }

    OptionalRef<Label> titleText;
    OptionalRef<Node> talentListContainer;
    OptionalRef<WolfTalentItemUI> rowTemplate;
    OptionalRef<ScrollView> scrollRect;
    OptionalRef<Button> scrollLeftButton, scrollRightButton;
    OptionalRef<Label> selectedTalentNameText, selectedTalentDescText, selectedTalentEffectsText;
    OptionalRef<Image> selectedTalentIcon;
    OptionalRef<Label> unlockCostText;
    OptionalRef<Button> unlockButton;
    OptionalRef<Label> unlockButtonText;
    OptionalRef<Button> switchButton;
    OptionalRef<Label> switchButtonText;

private:
    void OnStart() override;

    void RefreshList();
    void ShowDetails(WolfTalentType type);
    void UpdateButtons();
    /// How much of the normalised range one viewport is.
    Routine ResetScroll();

    std::shared_ptr<framework::SelfGrowthPrefab<WolfTalentItemUI>> rows;
    std::optional<WolfTalentType> selectedTalent;

    RINGPATH_FIELDS(EnlightenmentCanvas, BaseCanvas, titleText, talentListContainer, rowTemplate, scrollRect,
                    scrollLeftButton, scrollRightButton, selectedTalentNameText, selectedTalentDescText,
                    selectedTalentEffectsText, selectedTalentIcon, unlockCostText, unlockButton, unlockButtonText,
                    switchButton, switchButtonText)
};

} // namespace ringpath::game
