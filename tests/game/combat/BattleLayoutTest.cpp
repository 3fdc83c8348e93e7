#include "engine/render/world/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/combat/BattleController.h"
#include "game/combat/BattleInstance.h"
#include "game/combat/Body.h"
#include "game/combat/screens/HealthCanvas.h"
#include "game/combat/screens/HealthUI.h"
#include "game/combat/screens/MsgFloatUnit.h"
#include "game/combat/screens/SpeedUI.h"
#include "game/config/MapConfig.h"
#include "game/debug/DebugBattleSimulator.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/blocks/BlockController.h"
#include "game/exploration/camp/EnemyCamp.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/exploration/screens/MainCanvas.h"
#include "game/exploration/screens/SpeedButton.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/exploration/tower/TowerSlots.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/hub/GameContext.h"
#include "game/startup/LaunchedGame.h"
#include "support/Figure.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace ringpath::game {
namespace {

/// The tower takes the hero and at most two companions: its map allows three members.
constexpr int LargestTowerTeam = 3;
/// The most bodies that one fight of the content sends: four, from a camp of the endless floors past the fiftieth
/// (the tower's and the chief's room's), of these kinds. The tower's rooms would hold four as well, and its boss floors
/// send one boss for every member of the team.
constexpr int LargestGroup = 4;
constexpr const char* DeepestKinds[] = {"铁甲羊", "防咚咚", "巡逻羊"};

/// The most bodies that a camp of the content's maps, rooms and endless floors holds.
int LargestGroupOfTheContent()
{
    int largest = 0;
    for (const Ref<MapConfig>& map : Resources::LoadAll<MapConfig>("ScriptableObjects/MapConfig")) {
        for (const MapRingConfig& ring : map->ringConfigs) {
            largest = std::max(largest, ring.roomMonsterMax);
            for (const MapSpawnEntry& spawn : ring.spawns)
                if (spawn.type == SpawnType::Monster)
                    largest = std::max(largest, spawn.maxAmount);
            const MixedMonsterStageSettings& stages = ring.mixedMonsterStages;
            for (const StageMonsterSettings* stage : {&stages.entrance, &stages.shallow, &stages.center, &stages.deep})
                for (const MonsterCountProbability& count : stage->countProbabilities)
                    largest = std::max(largest, count.count);
        }
    }
    for (const int floor : {1, 11, 21, 31, 41, 51, 1000})
        largest = std::max(largest, InfiniteMapSystem::GetMonsterConfig(floor).maxCount);
    return std::max(largest, LargestTowerTeam);
}

bool Overlap(const Rect& a, const Rect& b)
{
    return !a.Intersection(b).IsEmpty();
}

std::string Text(const Rect& rect)
{
    return "[" + std::to_string(static_cast<int>(rect.x)) + "," + std::to_string(static_cast<int>(rect.y)) + " " +
           std::to_string(static_cast<int>(rect.width)) + "x" + std::to_string(static_cast<int>(rect.height)) + "]";
}

/// One thing that shows in a battle, with its screen rectangle and the body it belongs to.
struct Shown {
    std::string what;
    Rect rect;
    Ref<Body> body;
};

/// The expedition's scene from the launcher's content, entered into the tower with the largest team that it allows,
/// and fights in it against camps that the block controller makes, in the real battle with its screens.
class BattleLayoutTest : public LaunchedGame {
protected:
    /// Enters the tower at a floor with the hero of slot 0 and companions of other talents from the next slots.
    void EnterTower(int depth)
    {
        const WolfTalentType talents[] = {WolfTalentType::Normal, WolfTalentType::RedEar, WolfTalentType::Wind};
        std::vector<int> slots;
        for (int member = 0; member < LargestTowerTeam; ++member) {
            const int slot = SaveManager::Instance()->CurrentSlotIndex() + member;
            WriteSlotSnapshot(slot, 10, talents[member]);
            slots.push_back(slot);
        }
        DimensionTowerSystem::AutoCreate();
        Step();
        DimensionTowerSystem::Instance()->StartTowerMode(slots);
        ASSERT_EQ(DimensionTowerSystem::Instance()->TeamMemberCount(), LargestTowerTeam);
        MapController::SetTargetMap(MapController::LoadMapConfig("次元之塔"), PortalEntryType::FromStart, depth);
        Scenes::Load("Main");
        StepSeconds(2);
    }

    static Ref<Hero> SceneHero() { return GameContent::Context().playerCtrl->hero; }

    /// A camp of the floor's plan that the block controller has laid.
    static Ref<EnemyCamp> FloorCamp()
    {
        for (const Ref<EnemyCamp>& camp : World::FindAll<EnemyCamp>())
            if (camp->BodyCount() > 0)
                return camp;
        return nullptr;
    }

    /// A camp of `count` bodies of a kind, made by the block controller on a free cell of the path.
    static Ref<EnemyCamp> MakeCamp(const std::string& kind, int count, bool boss)
    {
        const Ref<BlockController> blocks = World::Find<BlockController>();
        const Ref<MapController> map = World::Find<MapController>();
        for (const Vector2Int& cell : InfiniteMapSystem::GetPathCoords(map->mapConfig->Size, map->mapConfig->Size)) {
            Ref<MapBlock> taken;
            if (cell == Vector2Int(1, 1) || blocks->TryGetMapBlock(cell, taken))
                continue;
            PreviewTileInfo info;
            info.coordinate = cell;
            info.hasSpawn = true;
            info.spawnType = SpawnType::Monster;
            info.prefabName = kind;
            info.spawnAmount = count;
            info.isBoss = boss;
            const Ref<MapBlock> block = blocks->CreateMapBlock(GameContent::Context(), map->GetMapTile(cell), info, 0);
            return Ref<EnemyCamp>(dynamic_cast<EnemyCamp*>(block.Get()));
        }
        return nullptr;
    }

    /// Starts the camp's fight as the hero's arrival does and lets it run until every bar shows.
    void Fight(const Ref<EnemyCamp>& camp)
    {
        ASSERT_TRUE(camp);
        const Task arrival = camp->HeroEnter(SceneHero());
        for (int frame = 0; frame < 300 && !Controller()->battle(); ++frame)
            Step();
        ASSERT_TRUE(Controller()->battle());
        Step(3);
    }

    static Ref<BattleController> Controller() { return World::Find<BattleController>(Search::IncludeInactive); }

    static std::vector<Ref<Body>> Fighters()
    {
        std::vector<Ref<Body>> bodies;
        for (const auto& [camp, list] : Controller()->battle()->bodies)
            for (const Pin<Body>& body : list)
                if (body.Get() && body->IsActiveLife())
                    bodies.push_back(body.Weak());
        return bodies;
    }

    static Rect RectOf(const Node& node) { return node.Get<RectTransform>()->ScreenRect(); }

    /// The bars over the bodies: the health bar with its name and rows, and the charge bar with its action's name.
    static std::vector<Shown> Bars()
    {
        std::vector<Shown> bars;
        for (const Ref<HealthUI>& bar : World::FindAll<HealthUI>()) {
            if (!bar->selfBody || !bar->GetNode()->IsActive())
                continue;
            Rect block = RectOf(*bar->GetNode());
            block = Union(block, RectOf(*bar->nameText->GetNode()));
            for (const Ref<Label>& row : bar->GetNode()->GetAllInChildren<Label>())
                if (row->GetNode()->IsActive() && !row->GetText().empty())
                    block = Union(block, RectOf(*row->GetNode()));
            bars.push_back({"health bar of " + bar->selfBody->BodyName(), block, bar->selfBody});
        }
        for (const Ref<SpeedUI>& bar : World::FindAll<SpeedUI>())
            if (bar->selfBody && bar->root && bar->root->IsActive())
                bars.push_back({"charge bar of " + bar->selfBody->BodyName(),
                                Union(RectOf(*bar->root), RectOf(*bar->speedName->GetNode())), bar->selfBody});
        return bars;
    }

    /// The controls that the battle's screen keeps over the world: the quest button, the battle's speed button and
    /// the inventory's panel over the lower two fifths.
    static std::vector<Shown> Controls()
    {
        std::vector<Shown> controls;
        const Ref<MainCanvas> main = World::Find<MainCanvas>();
        for (const Ref<Node> control : {main->questButton->GetNode(), main->battleSpeedButton->GetNode()})
            controls.push_back({control->Name(), RectOf(*control), nullptr});
        const Rect screen = Screen();
        controls.push_back({"inventory", {screen.x, screen.y, screen.width, screen.height * 2 / 5}, nullptr});
        return controls;
    }

    static Rect Screen()
    {
        const Ref<HealthCanvas> overlay = HealthCanvas::Existing();
        return RectOf(*overlay->GetNode());
    }

    /// No two bodies overlap, no bar lies on a body or on another body's bar, none of them lies under a control, and
    /// all of them lie on the screen, up to the room that the screen's top controls keep.
    static void ExpectApart(const std::string& fight)
    {
        std::vector<Shown> bodies;
        for (const Ref<Body>& body : Fighters())
            bodies.push_back({body->BodyName(), Figure(*body->GetNode()), body});
        const std::vector<Shown> bars = Bars();
        const std::vector<Shown> controls = Controls();
        const Rect screen = Screen();
        const auto expectOff = [&](const Shown& a, const Shown& b) {
            EXPECT_FALSE(Overlap(a.rect, b.rect))
                << fight << ": " << a.what << " " << Text(a.rect) << " lies on " << b.what << " " << Text(b.rect);
        };
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j)
                expectOff(bodies[i], bodies[j]);
            for (const Shown& bar : bars)
                expectOff(bar, bodies[i]);
        }
        for (std::size_t i = 0; i < bars.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (bars[i].body != bars[j].body)
                    expectOff(bars[i], bars[j]);
        for (const std::vector<Shown>* shown : std::initializer_list<const std::vector<Shown>*>{&bodies, &bars})
            for (const Shown& each : *shown) {
                for (const Shown& control : controls)
                    expectOff(each, control);
                EXPECT_TRUE(Within(screen, each.rect))
                    << fight << ": " << each.what << " " << Text(each.rect) << " leaves the screen";
            }
    }

    /// While the fight goes on and the buffs come and go, each body's bars stay over it: above its middle and across
    /// it, as high as its rows of buffs grow (a row over a bar at the screen's top brings the bar down a little, not
    /// under the bars in front).
    void ExpectBarsOverTheirBodies(const std::string& fight, float seconds)
    {
        for (float passed = 0; passed < seconds && Controller()->battle(); passed += 0.25f) {
            StepSeconds(0.25f);
            for (const Shown& bar : Bars()) {
                if (!bar.body || !bar.body->IsActiveLife())
                    continue;
                const Rect body = Figure(*bar.body->GetNode());
                EXPECT_TRUE(bar.rect.y >= body.y + body.height / 2 && bar.rect.x < body.x + body.width &&
                            body.x < bar.rect.x + bar.rect.width)
                    << fight << " after " << passed << " s: " << bar.what << " " << Text(bar.rect)
                    << " is not over its body " << Text(body);
            }
        }
    }

    /// The numbers that float over the bodies stay on the screen and off the controls while the fight goes on.
    void ExpectNumbersOnScreen(const std::string& fight, float seconds)
    {
        const Rect screen = Screen();
        const std::vector<Shown> controls = Controls();
        int seen = 0;
        for (float passed = 0; passed < seconds && Controller()->battle(); passed += 0.1f) {
            StepSeconds(0.1f);
            for (const Ref<MsgFloatUnit>& unit : World::FindAll<MsgFloatUnit>()) {
                if (!unit->GetNode()->IsActive() || !unit->msg || unit->msg->GetText().empty())
                    continue;
                ++seen;
                const Shown number{"number " + unit->msg->GetText(), RectOf(*unit->msg->GetNode()), nullptr};
                EXPECT_TRUE(Within(screen, number.rect))
                    << fight << ": " << number.what << " " << Text(number.rect) << " leaves the screen";
                for (const Shown& control : controls)
                    EXPECT_FALSE(Overlap(number.rect, control.rect))
                        << fight << ": " << number.what << " " << Text(number.rect) << " lies on " << control.what;
            }
        }
        EXPECT_GT(seen, 0) << fight << ": no number floated";
    }
};

TEST_F(BattleLayoutTest, TheLargestTeamAndGroupsOfTheContentStandApartWithTheirBars)
{
    EXPECT_EQ(LargestGroupOfTheContent(), LargestGroup);
    EXPECT_EQ(MapController::LoadMapConfig("次元之塔")->maxTeamSize, LargestTowerTeam);
    EnterTower(0);
    const Ref<BattleController> controller = Controller();
    ASSERT_TRUE(controller);
    EXPECT_GE(controller->friendPoints.size(), static_cast<std::size_t>(LargestTowerTeam));
    EXPECT_GE(controller->enemyPoints.size(), static_cast<std::size_t>(LargestGroup));
    // Every caller of the battle gets a place for each enemy it sends, the battle simulator's five too.
    EXPECT_GE(controller->enemyPoints.size(), static_cast<std::size_t>(DebugBattleSimulator::MaxEnemyCount));

    // The first floor's fight, as the tower lays it.
    const Ref<EnemyCamp> camp = FloorCamp();
    ASSERT_TRUE(camp);
    Fight(camp);
    EXPECT_EQ(Fighters().size(), static_cast<std::size_t>(LargestTowerTeam + camp->BodyCount()));
    ExpectApart("the tower's first floor");
    ExpectNumbersOnScreen("the tower's first floor", 3);
    ExpectBarsOverTheirBodies("the tower's first floor", 10);
}

TEST_F(BattleLayoutTest, TheLargestCampsStandApartFromTheTeamWithTheirBars)
{
    EnterTower(0);
    struct Fought {
        std::string kind;
        int count;
        bool boss;
    };
    std::vector<Fought> fights;
    for (const char* kind : DeepestKinds)
        fights.push_back({kind, LargestGroup, false});
    // A boss floor of the tower sends a boss for every member.
    for (const std::string_view boss : InfiniteMapSystem::ThreeTowerBosses)
        fights.push_back({std::string(boss), LargestTowerTeam, true});
    for (const Fought& fight : fights) {
        const std::string name = fight.kind + " x" + std::to_string(fight.count);
        const Ref<EnemyCamp> camp = MakeCamp(fight.kind, fight.count, fight.boss);
        Fight(camp);
        ASSERT_EQ(Fighters().size(), static_cast<std::size_t>(LargestTowerTeam + fight.count)) << name;
        ExpectApart(name);
        Controller()->EndBattle(true);
        Step(2);
    }
}

} // namespace
} // namespace ringpath::game
