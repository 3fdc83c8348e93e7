/*
 * Lets a developer pit the scene's hero against chosen enemies from a panel, then puts the saved
 * state back. OnStart collects the enemy names, and OnUpdate toggles and draws the panel, whose
 * button leads to StartSimulatedBattle. That saves the hero and camera, creates the enemies and
 * hands the battle two callbacks; either one leads to OnBattleEnd, which restores what was saved.
 * `isSimulating` spans the time between and keeps the panel away. Saving has to come before
 * anything that changes the hero or moves the camera.
 */
#include "DebugBattleSimulator.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/debug/DebugGui.h"
#include "game/combat/Battle.h"
#include "game/combat/BattleController.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/map/MapController.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/hub/GameContext.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/InventoryCanvas.h"

namespace ringpath::game {

RINGPATH_REGISTER(DebugBattleSimulator)

namespace {

constexpr float TitleFontSize = 32;
constexpr float FontSize = 24;
constexpr int GridColumns = 3;
// As far up as back, which fits the 45 degree tilt of BattleCameraRotation and keeps the centre of
// the battle in the middle of the view. Change the two together.
const Vector3 CameraOffset{0, 10, -10};

Ref<Hero> SceneHero()
{
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    return player ? player->hero : Ref<Hero>();
}

} // namespace

Quaternion DebugBattleSimulator::BattleCameraRotation()
{
    return FromEuler({45, 0, 0});
}

void DebugBattleSimulator::OnStart()
{
    // Reading bodyPrefabs() loads nothing, so the templates have to be loaded before this runs;
    // otherwise the list stays empty and the panel offers no battle.
    enemyNames.clear();
    for (const auto& [name, prefab] : PrefabManager::bodyPrefabs())
        if (name != PlayerController::HeroBodyName)
            enemyNames.push_back(name);
}

void DebugBattleSimulator::OnUpdate()
{
    // During a battle the key is ignored as well, so the panel cannot be opened until OnBattleEnd.
    if (isSimulating)
        return;
    if (Input::IsKeyDown(Key::F6))
        showGUI = !showGUI;
    if (showGUI)
        DrawPanel();
}

void DebugBattleSimulator::DrawPanel()
{
    const Vector2 screen = Screen::layoutSize;
    // A tenth of the screen is left free on each side: 1920 by 1080 gives a panel of 1536 by 864
    // at 192, 108.
    const Rect area{screen.x * 0.1f, screen.y * 0.1f, screen.x * 0.8f, screen.y * 0.8f};
    bool start = false;
    DebugGui::Box(area);
    DebugGui::Area(area, [&] {
        DebugGui::Label("=== 战斗模拟器 ===", {.fontSize = TitleFontSize, .align = TextAlign::Center});
        DebugGui::Gap(20);
        if (enemyNames.empty()) {
            DebugGui::Label("未找到敌人", {.fontSize = FontSize});
            return;
        }
        DebugGui::SetFontSize(FontSize);
        DebugGui::Label("选择敌人:");
        // Whole rows of three, and one more.
        const int fullRows = static_cast<int>(enemyNames.size()) / GridColumns;
        // At 50 a row, seven names make two full rows and a height of 150. Six names give 150 too,
        // with the last row empty.
        const float gridHeight = static_cast<float>(fullRows * 50 + 50);
        DebugGui::ScrollView(scrollPos, {0, area.height * 0.5f}, [&] {
            selectedEnemy = DebugGui::SelectionGrid(selectedEnemy, enemyNames, GridColumns, gridHeight);
        });
        DebugGui::Gap(20);
        DebugGui::Row([&] {
            DebugGui::Label(fmt::format("数量: {}", enemyCount), {.width = 150});
            if (DebugGui::Button("-", {80, 50}) && enemyCount > 1)
                --enemyCount;
            if (DebugGui::Button("+", {80, 50}) && enemyCount < MaxEnemyCount)
                ++enemyCount;
        });
        DebugGui::Gap(20);
        start = DebugGui::Button("开始模拟战斗", {0, 60});
        DebugGui::Gap(10);
        DebugGui::Label("按 F6 关闭");
    });
    // The battle starts once the panel is described, as the button closes it.
    if (start)
        StartSimulatedBattle();
}

void DebugBattleSimulator::StartSimulatedBattle()
{
    const Ref<Hero> hero = SceneHero();
    const Ref<BattleController> battles = GameContent::Context().battleCtrl;
    // A second battle would take the running one's callbacks, and its owner's walk would never go on.
    if (!hero || !hero->selfBody || (battles && battles->battle()) || enemyNames.empty())
        return;
    isSimulating = true;
    showGUI = false;
    SaveHero(hero);

    const Ref<Body> heroBody = hero->selfBody;
    // The body has to outlast a defeat, since RestoreHero works on it afterwards and clears this
    // again.
    heroBody->keepAfterDeath = true;
    heroBody->character()->MaxHealth();
    heroBody->character()->ShowHealthUI();

    // The clamp keeps a selection beyond the list on its last name. It needs a list that is not
    // empty, which the check above ensures.
    const std::string& name = enemyNames[std::clamp(selectedEnemy, 0, static_cast<int>(enemyNames.size()) - 1)];
    std::vector<Ref<Body>> enemies;
    // A body that could not be created is left out, so fewer than `enemyCount` may take part.
    for (int i = 0; i < enemyCount; ++i)
        if (const Ref<Body> enemy =
                GameContent::Run(GameContent::bodyContent().CreateBody, CreateBodyArgs{name, Character::EnemyCamp}))
            enemies.push_back(enemy);

    BattleContent& hooks = GameContent::battleContent();
    GameContent::Run(hooks.UOnCreateBattle);
    PlaceCamera(heroBody, enemies);
    // The callbacks hold their own copies of the hero and the enemies, because this method has
    // long returned when the battle ends.
    GameContent::Run(
        hooks.CreateBattle,
        BattleCreateArgs{.hero = hero,
                         .heroCampBodies = {},
                         .enemyCampBodies = enemies,
                         .playerWinCallback = {this, [this, hero, enemies] { OnBattleEnd(hero, enemies, true); }},
                         .playerLoseCallback = {this, [this, hero, enemies] { OnBattleEnd(hero, enemies, false); }}},
        BattleType::独立速度自动战斗);
    GameContent::Run(hooks.MOnCreateBattle);
    ShowHeroInventory(hero);
}

void DebugBattleSimulator::OnBattleEnd(Ref<Hero> hero, std::vector<Ref<Body>> enemies, bool win)
{
    // The hero may be gone by now; the camera, enemies and inventory are still dealt with.
    if (hero && hero->selfBody)
        RestoreHero(hero);
    RestoreCamera();
    // Enemies that no longer exist are passed over, and the rest are removed whichever side won.
    for (const Ref<Body>& enemy : enemies)
        if (enemy)
            enemy->GetNode()->Destroy();
    RestoreInventory(hero);
    // Cleared after the restoring, so a new battle cannot save a state that is only half put back.
    isSimulating = false;
    Log::Info("[模拟战斗] {}！状态已恢复。", win ? "胜利" : "失败");
}

void DebugBattleSimulator::SaveHero(const Ref<Hero>& hero)
{
    const Ref<Body> body = hero->selfBody;
    savedHeroHealth = body->CurrentHealth();
    savedHeroPosition = body->GetNode()->Position();
    const Ref<MapController> map = GameContent::Context().mapCtrl;
    // Stays empty without a map or when the body is not on it, and RestoreHero then leaves the map
    // alone.
    savedHeroCoordinate = map ? map->GetBodyCoordinate(body) : std::nullopt;
    if (const Ref<Camera> camera = Camera::Main()) {
        savedCameraPosition = camera->GetNode()->Position();
        savedCameraRotation = camera->GetNode()->Rotation();
        savedCameraSize = camera->size;
    }
    // Kept by slot, not by item. Slots from an earlier battle are cleared, or their old values
    // could be written to items equipped since.
    savedDurabilities.clear();
    if (hero->equipment)
        for (const auto& [slot, item] : hero->equipment->GetAllEquippedItems())
            if (item)
                savedDurabilities[slot] = item->currentDurability;
}

void DebugBattleSimulator::RestoreHero(const Ref<Hero>& hero)
{
    const Ref<Body> body = hero->selfBody;
    body->keepAfterDeath = false;
    // A hero that fell is brought back whole: alive, on, standing, and on its cell of the map.
    if (body->death.hasDied || body->death.isReviving) {
        body->death.hasDied = false;
        body->death.isReviving = false;
        body->GetNode()->SetActive(true);
        // The battle object may already be gone, and then there is no state to switch.
        if (const Ref<Battle> battle = body->battle())
            battle->ForcedSwitchState(HeroState::Idle);
        const Ref<MapController> map = GameContent::Context().mapCtrl;
        // Written only if the map has lost the body, so a cell it still holds is not overwritten.
        if (map && savedHeroCoordinate && !map->GetBodyCoordinate(body))
            map->bodys[body] = *savedHeroCoordinate;
    }
    // The battle has put the health bars away; the restored health reaches the hero's when it is next shown.
    body->character()->SetHealth(savedHeroHealth);
    body->GetNode()->SetPosition(savedHeroPosition);
    // A slot that was empty at the start has no saved value, so an item put there during the
    // battle keeps its durability.
    if (hero->equipment)
        for (const auto& [slot, item] : hero->equipment->GetAllEquippedItems())
            if (const auto saved = savedDurabilities.find(slot); item && saved != savedDurabilities.end())
                item->currentDurability = saved->second;
}

void DebugBattleSimulator::PlaceCamera(const Ref<Body>& heroBody, const std::vector<Ref<Body>>& enemies) const
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    // The hero's own place is the last resort. Better is the midpoint between the first battle
    // points of both sides, and failing those, between the hero and the first enemy: at x 0 and 6
    // the centre is 3.
    Vector3 centre = heroBody->GetNode()->Position();
    const Ref<BattleController> battles = GameContent::Context().battleCtrl;
    if (battles && !battles->friendPoints.empty() && !battles->enemyPoints.empty() && battles->friendPoints[0] &&
        battles->enemyPoints[0])
        centre = (battles->friendPoints[0]->Position() + battles->enemyPoints[0]->Position()) * 0.5f;
    else if (!enemies.empty())
        centre = (centre + enemies.front()->GetNode()->Position()) * 0.5f;
    camera->GetNode()->SetPosition(centre + CameraOffset);
    camera->GetNode()->SetRotation(BattleCameraRotation());
    camera->size = BattleCameraSize;
}

void DebugBattleSimulator::RestoreCamera() const
{
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->GetNode()->SetPosition(savedCameraPosition);
        camera->GetNode()->SetRotation(savedCameraRotation);
        camera->size = savedCameraSize;
    }
}

void DebugBattleSimulator::ShowHeroInventory(const Ref<Hero>& hero)
{
    const Ref<InventoryCanvas> open = InventoryCanvas::ActiveCanvas();
    // Noted before OpenForBattle, after which an open inventory would no longer tell how things
    // stood before.
    wasInventoryOpen = open && open->IsOpen();
    InventoryCanvas::OpenForBattle(this, hero);
}

void DebugBattleSimulator::RestoreInventory(const Ref<Hero>& hero) const
{
    // Looked up afresh, as the canvas active now need not be the one from the start of the battle.
    const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas();
    if (!canvas)
        return;
    // On the walk the inventory stays open below the map: it goes back to the backpack rather than closing.
    if (wasInventoryOpen && hero)
        canvas->ShowInventory({.backpack = hero->backpack, .equipment = hero->equipment, .quickbar = hero->quickbar});
    else
        canvas->Close(false);
}

} // namespace ringpath::game
