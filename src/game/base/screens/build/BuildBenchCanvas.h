#pragma once

#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class BuildBenchPanel;
class Hero;
class Inventory;
struct BuildFormulaConfig;

/// One building that the bench offers: its level-1 row and whether the player can pay for it now.
struct BuildBenchEntry {
    const BuildFormulaConfig* config = nullptr;
    bool unlocked = false;
    bool canAfford = false;
    std::string buildName;
};

/// The build bench's screen: every building that is unlocked and not yet built, with its cost. Building one takes
/// the cost from the backpack and then the warehouse, puts its card on the grid, turns to that page and closes the
/// screen. The bench's own level and upgrade control sit in the header.
class BuildBenchCanvas : public BaseCanvas {
public:
    static constexpr const char* BenchName = "建筑台";

    OptionalRef<BuildBenchPanel> buildPanel;
    OptionalRef<Button> upgradeButton;
    OptionalRef<Label> titleText;
    OptionalRef<Label> levelText;
    /// Above the list while it has rows. An empty list shows the second once every building stands, and the third
    /// while some still wait to be unlocked.
    OptionalRef<Node> openHint;
    OptionalRef<Node> allBuiltHint;
    OptionalRef<Node> lockedHint;

    static void GetSingleton(Callback<void(Ref<BuildBenchCanvas>)> callback);
    /// What the bench's tap does: opens the screen as a full panel and fills it for the scene's hero.
    static void OpenFor(Ref<Hero> hero);

    void ShowBuildOptions(Ref<Hero> hero);
    void UpdateTitle();
    void UpdateUpgradeButton();
    void OnRequestBuild(BuildBenchEntry entry);
    bool TryBuild(const BuildFormulaConfig* config, Ref<Hero> hero);

    /// (name, level) of a building row's ID.
    static std::pair<std::string, int> ParseBuildId(std::string_view id);

private:
    Ref<Hero> _currentHero;
    std::shared_ptr<Inventory> _warehouse;

    RINGPATH_FIELDS(BuildBenchCanvas, BaseCanvas, buildPanel, upgradeButton, titleText, levelText, openHint,
                    allBuiltHint, lockedHint)
};

} // namespace ringpath::game
