#pragma once

#include "game/hero/LevelUpOption.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <optional>
#include <vector>

namespace ringpath::engine {
class Button;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class HeroLevelSystem;
class LevelUpOptionUI;

/// The hero screen, a popup of the base: level, talent, experience and stats; raising the level and picking one of
/// its three offers, refreshed for free or for an ad; the paid reset; and the way to the full character sheet. A
/// level raised without a pick keeps its offers on show until one is picked.
class HeroInfoCanvas : public BaseCanvas {
public:
    /// Opens the screen as a popup and redraws it.
    static void Show(Action onOpened = {});
    static void GetSingleton(Callback<void(Ref<HeroInfoCanvas>)> callback);
    static Ref<HeroInfoCanvas> Singleton();

    void Refresh();
    void OnLevelUpClick();
    void OnOptionClicked(int index);
    void OnConfirmClick();
    void OnRefreshClick();
    void OnPropertyClick();
    void OnResetClick();

    const std::vector<LevelUpOption>& CurrentOptions() const { return _currentOptions; }
    int SelectedIndex() const { return _selectedIndex; }

    OptionalRef<Label> levelText, talentText, expText;
    OptionalRef<Image> expFillImage;
    OptionalRef<Button> levelUpButton;
    OptionalRef<Node> levelUpButtonObj;
    OptionalRef<Label> healthText, thornsText, attackText, defenseText, critText, critDamageText, attackSpeedText;
    OptionalRef<Button> propertyButton;
    OptionalRef<Node> levelUpPanel;
    std::vector<Ref<LevelUpOptionUI>> optionUIs;
    OptionalRef<Button> confirmButton;
    OptionalRef<Node> confirmButtonObj;
    OptionalRef<Button> refreshButton;
    OptionalRef<Node> refreshButtonObj;
    OptionalRef<Label> refreshButtonText;
    OptionalRef<Node> refreshAdIcon;
    OptionalRef<Button> closeButton;
    OptionalRef<Button> resetButton;
    OptionalRef<Node> resetButtonObj;

private:
    void OnStart() override;

    /// Level, talent, experience and stats.
    void RefreshInfo(const HeroLevelSystem& levels);
    void ShowOptions(std::vector<LevelUpOption> options);
    /// Tells the level-up's lesson that the offers are shown.
    void ReportLevelUpShown();
    void UpdateRefreshButton();
    void DoRefresh();

    std::vector<LevelUpOption> _currentOptions;
    int _selectedIndex = -1;

    RINGPATH_FIELDS(HeroInfoCanvas, BaseCanvas, levelText, talentText, expText, expFillImage, levelUpButton,
                    levelUpButtonObj, healthText, thornsText, attackText, defenseText, critText, critDamageText,
                    attackSpeedText, propertyButton, levelUpPanel, optionUIs, confirmButton, confirmButtonObj,
                    refreshButton, refreshButtonObj, refreshButtonText, refreshAdIcon, closeButton, resetButton,
                    resetButtonObj)
};

} // namespace ringpath::game
