#pragma once

#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <string>

namespace ringpath::engine {
class Button;
}

namespace ringpath::game {

class BuildUpgradeUnit;
class Hero;
class Inventory;
struct BuildFormulaConfig;

/// One building's next level as the upgrade popup shows it.
struct BuildUpgradeEntry {
    std::string buildName;
    int currentLevel = 0;
    int targetLevel = 0;
    int maxLevel = 1;
    /// The table's row "name_targetLevel".
    const BuildFormulaConfig* config = nullptr;
    bool unlocked = false;
    bool canAfford = false;
};

/// How a screen's upgrade control behaves when no upgrade can be shown.
enum class UpgradeControlMode {
    /// Hidden (the benches).
    HideWhenNone,
    /// Left in place, only still (the warehouse).
    KeepVisible,
};

/// The popup in which one building rises to its next level: the name, "等级N => 等级N+1", one cell per material with
/// the amount owned over the amount needed, and the button that pays, backpack first, and raises the level. It is
/// also the one upgrade control of the screens that have one: `UpdateUpgradeButton` shows, shakes and binds such a
/// control by the same rules everywhere.
class BuildUpgradeCanvas : public BaseCanvas {
public:
    OptionalRef<BuildUpgradeUnit> upgradeUnit;

    static void GetSingleton(Callback<void(Ref<BuildUpgradeCanvas>)> callback);
    /// Opens the popup over the caller and fills it for the building; `onUpgradeSuccess` refreshes the caller.
    static void OpenFor(Ref<Hero> hero, const std::string& buildName, Action onUpgradeSuccess);
    /// A screen's upgrade control for the building: shown while its next level may be shown, shaking while the
    /// backpack and the warehouse can pay for it, and opening this popup when pressed.
    static void UpdateUpgradeButton(Ref<Button> button, const std::string& buildName, Ref<Hero> hero,
                                    Action onUpgradeSuccess,
                                    UpgradeControlMode mode = UpgradeControlMode::HideWhenNone);
    /// The row of the building's next level when one may be shown on its screen; none at the top level, for a
    /// building that does not stand, or while the row's building conditions are unmet.
    static const BuildFormulaConfig* VisibleUpgradeRow(const std::string& buildName);

    void ShowUpgradeOptions(Ref<Hero> hero, const std::string& buildName, Action onUpgradeSuccess);
    void OnUpgradeClick(BuildUpgradeEntry entry);

    const std::string& BuildName() const { return _buildName; }

private:
    Ref<Hero> _currentHero;
    std::shared_ptr<Inventory> _warehouse;
    std::string _buildName;
    Action _onUpgradeSuccess;

    RINGPATH_FIELDS(BuildUpgradeCanvas, BaseCanvas, upgradeUnit)
};

} // namespace ringpath::game
