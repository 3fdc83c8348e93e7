#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::game {

class Body;
class Hero;
enum class HeroSlotType;

/// A tester's aid for balancing fights: F6 opens a panel that picks a kind of enemy and a count, and starts a battle
/// of the current hero against them on the spot, through the ordinary battle service. When it ends, the hero's
/// health, place and equipment durability and the camera are put back, the enemies go, and the result is logged.
/// It works only in a scene with a hero, a body service and a battle controller; the players' scenes carry none.
class DebugBattleSimulator : public Component {
public:
    static constexpr float BattleCameraSize = 5;
    static constexpr int MaxEnemyCount = 5;
    /// The camera looks down on the battle from above and behind.
    static Quaternion BattleCameraRotation();

    /// The panel's start button. Does nothing without a hero or while a battle runs.
    void StartSimulatedBattle();
    /// The win and lose callback of a simulated battle.
    void OnBattleEnd(Ref<Hero> hero, std::vector<Ref<Body>> enemies, bool win);

    bool IsSimulating() const { return isSimulating; }

    bool showGUI = false;
    Vector2 scrollPos{0};
    /// Every body template but the hero's, in the library's order.
    std::vector<std::string> enemyNames;
    int selectedEnemy = 0;
    int enemyCount = 1;

private:
    void OnStart() override;
    void OnUpdate() override;
    void DrawPanel();
    void SaveHero(const Ref<Hero>& hero);
    void RestoreHero(const Ref<Hero>& hero);
    void PlaceCamera(const Ref<Body>& heroBody, const std::vector<Ref<Body>>& enemies) const;
    void RestoreCamera() const;
    void ShowHeroInventory(const Ref<Hero>& hero);
    void RestoreInventory(const Ref<Hero>& hero) const;

    float savedHeroHealth = 0;
    Vector3 savedHeroPosition{0};
    /// The hero's cell on the map, when there is one: a death takes the hero off it.
    std::optional<Vector2Int> savedHeroCoordinate;
    Vector3 savedCameraPosition{0};
    Quaternion savedCameraRotation{1, 0, 0, 0};
    float savedCameraSize = 0;
    std::map<HeroSlotType, float> savedDurabilities;
    bool wasInventoryOpen = false;
    bool isSimulating = false;

    RINGPATH_FIELDS(DebugBattleSimulator, Component, StartSimulatedBattle)
};

} // namespace ringpath::game
