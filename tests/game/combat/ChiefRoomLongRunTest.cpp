#include "ExpeditionArena.h"
#include "engine/core/Random.h"
#include "game/combat/Battle.h"
#include "game/combat/BattleController.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/skills/ArrowSkillRelease.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/blocks/BlockController.h"
#include "game/exploration/camp/EnemyCamp.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/Quickbar.h"
#include "game/save/SaveManager.h"

#include <fmt/format.h>

#include <cstdlib>

namespace ringpath::game {
namespace {

/// The chief's endless room climbed from its first floor to the chief on floor 20, fight after fight on the floors
/// that the room itself plans, builds and dresses, with the hero's health carried from one fight to the next. The hero
/// eats from the quickbar as the campaign bot does: up to 70 % of its health between fights and below 40 % in one.
/// RINGPATH_CHIEF_ROOM_LOG=1 prints every fight.
class ChiefRoomLongRunTest : public ExpeditionArena {
protected:
    static constexpr int ChiefFloor = 20;
    static constexpr int Seeds = 8;
    static constexpr float HomewardHealth = 0.7f;
    static constexpr float HungryHealth = 0.4f;
    /// Ten frames a second keep twenty floors quick. A frame's length moves single fights, not the tally: at thirty
    /// frames a second the third chapter's hero won five climbs of eight and the one a chapter behind none.
    static constexpr int FramesASecond = 10;
    static constexpr float Frame = 1.0f / FramesASecond;

    struct Preparation {
        int level;
        std::vector<std::string> gear;
        std::string food;
        int meals;
        /// The stack that a piece of ammunition among the gear comes in.
        int arrows = 0;
    };

    /// What the hero did to its enemies, which tells one build's way of fighting from another's.
    struct Fighting {
        int blows = 0;
        int crits = 0;
        /// Dealt back to attackers, after their defence.
        float thornsDamage = 0;
        float poisonDamage = 0;
        /// Arrows that struck; one whose target fell on its way does not count.
        int arrowHits = 0;

        Fighting& operator+=(const Fighting& other)
        {
            blows += other.blows;
            crits += other.crits;
            thornsDamage += other.thornsDamage;
            poisonDamage += other.poisonDamage;
            arrowHits += other.arrowHits;
            return *this;
        }
    };

    struct Climb {
        int floorsCleared = 0;
        bool chiefFell = false;
        float battleSeconds = 0;
        Fighting fighting;
        /// Per floor the health lost and to whom, the meals eaten, and how the climb ended.
        std::string story;
    };

    /// Each of the camp's monsters with its attack, its health and what it wears at which quality,
    /// "成年鹿 20/372 (铁剑 3, 铜盾 4)".
    static std::string Describe(const std::vector<Ref<Body>>& bodies)
    {
        std::string text;
        for (const Ref<Body>& body : bodies) {
            std::string worn;
            for (const EnemyEquipmentData& piece : body->equippedItems)
                worn +=
                    fmt::format("{}{} {}", worn.empty() ? "" : ", ", piece.itemName, static_cast<int>(piece.quality));
            text += fmt::format("{}{} {:.0f}/{:.0f} ({})", text.empty() ? "" : "; ", body->BodyName(),
                                body->character()->data.Get(PropertyType::Attack), body->MaxHealth(), worn);
        }
        return text;
    }

    Climb ClimbTheRoom(int seed, const Preparation& preparation)
    {
        Rng::Seed(seed);
        const Ref<Node> scene = EnterMap("石溪村长房间", PortalEntryType::FromStart, 1);
        const GameContext& context = GameContent::Context();
        const Ref<MapController> map = context.mapCtrl;
        const Ref<Hero> hero = context.playerCtrl->hero;
        Dress(*hero, preparation.gear, preparation.arrows);
        const auto meals = std::make_shared<ItemInstance>(PrefabManager::GetItemData(preparation.food),
                                                          preparation.meals, false, BlueprintQuality::Normal);
        EXPECT_TRUE(hero->backpack->AddItem(meals));
        EXPECT_TRUE(hero->quickbar->SetSlot(0, meals));
        const Ref<Character> self = hero->selfBody->character();
        self->SetHealth(hero->selfBody->MaxHealth());

        EXPECT_EQ(InfiniteMapSystem::GetBossName(ChiefFloor, map->mapConfig->bossFloorInterval, false),
                  InfiniteMapSystem::VillageChiefName);
        Climb climb;
        // A hit of depth 0 is a blow of the hero's own or an arrow; each thorns retaliation is one deeper.
        hero->selfBody->battle()->mOnMakeAttack.Add(
            self, [&](Ref<SkillRelease> release, Ref<Body>, const std::shared_ptr<AttackDamageMessage>& hit) {
                Fighting& fighting = climb.fighting;
                if (hit->depth > 0)
                    fighting.thornsDamage += hit->finalDamage;
                else if (release.As<ArrowSkillRelease>())
                    ++fighting.arrowHits;
                else if (!hit->isDodged) {
                    ++fighting.blows;
                    fighting.crits += hit->isCrit;
                }
            });
        self->mOnMakeTrueDamage.Add(self, [&](TrueDamageMessage& tick) {
            if (tick.buffID == BuffID::中毒)
                climb.fighting.poisonDamage += tick.damage;
        });
        climb.story = fmt::format("seed {}: hero Lv{} health {:.0f} attack {:.0f} defence {:.0f}\n", seed,
                                  preparation.level, hero->selfBody->MaxHealth(), self->data.Get(PropertyType::Attack),
                                  self->data.Get(PropertyType::Defense));
        const std::shared_ptr<Loop> walk = context.gameProgress->loop;
        // A fallen hero's body may be gone by the end of its battle.
        const auto alive = [&] { return self && hero->selfBody && hero->selfBody->IsActiveLife(); };
        const auto health = [&] { return alive() ? self->data.Health() : 0.0f; };
        for (int floor = map->currentLoopDepth + 1; floor <= ChiefFloor && alive(); ++floor) {
            const std::shared_ptr<MapPreviewResult>& preview = map->currentPreview();
            const float start = health();
            std::string losses;
            for (const Vector2Int& cell : InfiniteMapSystem::GetPathCoords(preview->width, preview->height)) {
                Ref<MapBlock> block;
                const auto tile = preview->GetTile(cell);
                if (!tile || tile->spawnType != SpawnType::Monster || !context.blockCtrl->TryGetMapBlock(cell, block))
                    continue;
                const Ref<EnemyCamp> camp = block.As<EnemyCamp>();
                if (!camp)
                    continue;
                // A meal that the hero does not eat now (full, or its body gone) leaves the stack as it was and ends
                // the eating.
                while (alive() && health() < HomewardHealth * hero->selfBody->MaxHealth() && meals->quantity > 0) {
                    const int left = meals->quantity;
                    if (!hero->quickbar->UseSlot(0) || meals->quantity == left)
                        break;
                }
                const float before = health();
                const std::vector<Ref<Body>> enemies = camp->Bodies();
                const std::string enemy = Describe(enemies);
                camp->CreateBattle();
                float time = 0;
                for (int frame = 0; context.battleCtrl->battle() && time < 600; ++frame, time += Frame) {
                    // Once a second the hero may call for a meal, which it eats at its next action.
                    if (frame % FramesASecond == 0 && alive() &&
                        health() < HungryHealth * hero->selfBody->MaxHealth() && meals->quantity > 0)
                        hero->quickbar->UseSlot(0);
                    Step(1, Frame);
                }
                climb.battleSeconds += time;
                const auto standing =
                    std::ranges::count_if(enemies, [](const Ref<Body>& body) { return body && body->IsActiveLife(); });
                losses += fmt::format("  {:.0f} to {} in {:.0f} s{}\n", before - health(), enemy, time,
                                      standing > 0 ? fmt::format(", {} left standing", standing) : "");
                if (!alive())
                    break;
                // The last floor's one camp is the chief's; a fallen body may be gone.
                if (floor == ChiefFloor && tile->isBoss)
                    climb.chiefFell = std::ranges::none_of(
                        enemies, [](const Ref<Body>& body) { return body && body->IsActiveLife(); });
            }
            climb.story += fmt::format(" floor {}: {:.0f} → {:.0f}, defence {:.0f}, meals eaten {}\n{}", floor, start,
                                       health(), alive() ? self->data.Get(PropertyType::Defense) : 0.0f,
                                       preparation.meals - meals->quantity, losses);
            if (!alive())
                break;
            climb.floorsCleared = floor;
            walk->SetLoopCount(floor);
            walk->uOnLoopComplete(floor);
        }
        const Fighting& fought = climb.fighting;
        climb.story +=
            fmt::format(" cleared {} floors, chief {}, {:.0f} s of battle; {} blows, {} crits, {:.0f} "
                        "thorns damage, {:.0f} poison damage, {} arrow hits\n",
                        climb.floorsCleared, climb.chiefFell ? "fell" : "stands", climb.battleSeconds, fought.blows,
                        fought.crits, fought.thornsDamage, fought.poisonDamage, fought.arrowHits);
        LeaveMap(scene);
        return climb;
    }

    /// How many of the seeds' climbs end with the chief fallen, with every climb's story printed when asked for.
    int Wins(const Preparation& preparation, std::string& stories, Fighting* fighting = nullptr)
    {
        LevelUpTo(preparation.level);
        int wins = 0;
        for (int seed = 1; seed <= Seeds; ++seed) {
            const Climb climb = ClimbTheRoom(seed, preparation);
            wins += climb.chiefFell;
            stories += climb.story;
            if (fighting)
                *fighting += climb.fighting;
        }
        if (std::getenv("RINGPATH_CHIEF_ROOM_LOG"))
            fmt::print("{}", stories);
        return wins;
    }

    /// The finale as the campaign meets it: a climb at the level at which the bot claims main_28, when the room opens
    /// (the median of seeds 1 to 40), with what a walk carries of the third chapter's meal (the grass backpack's ten,
    /// at 0.8 a roast).
    int FinaleWins(std::vector<std::string> gear, std::string& stories)
    {
        return Wins({.level = 27, .gear = std::move(gear), .food = "烤羊肉", .meals = 12}, stories);
    }
};

TEST_F(ChiefRoomLongRunTest, AHeroInTheThirdChaptersGearWithTheMealsOfAWalkBeatsTheChief)
{
    std::string stories;
    const int wins = FinaleWins({"铁剑", "铁盾", "铁盔", "铁甲", "铁护腿", "铁护腕"}, stories);
    // Measured: all eight seeds.
    EXPECT_GE(wins, 6) << stories;
}

TEST_F(ChiefRoomLongRunTest, AHeroInTheSecondChaptersBestGearFallsToTheChief)
{
    // The best that the bench's third level makes, the second chapter's copper.
    std::string stories;
    const int wins = FinaleWins({"铜剑", "铜盾", "铜盔", "铜甲", "铜护腿", "铜护腕"}, stories);
    // Measured: one of the eight; on six the hero reaches the chief and falls to him, on the other it falls on
    // floor 18.
    EXPECT_LE(wins, 2) << stories;
}

TEST_F(ChiefRoomLongRunTest, AHeroAChapterBehindFallsOnTheWay)
{
    std::string stories;
    const int wins = Wins(
        {.level = 20, .gear = {"羊角锤", "石盾", "骨盔", "骨甲", "石护腿", "骨护腕"}, .food = "熟鹿肉", .meals = 10},
        stories);
    // Measured: none of the eight; the hero falls on floors 14 to 16.
    EXPECT_LE(wins, 1) << stories;
}

enum class Build { Crit, Thorns, Bow };

void PrintTo(Build build, std::ostream* os)
{
    *os << (build == Build::Crit ? "Crit" : build == Build::Thorns ? "Thorns" : "Bow");
}

/// Three ways to build the hero at the third chapter's end: every piece of that time that favours the build, and the
/// chapter's plain gear in the other slots.
class ChiefRoomBuildTest : public ChiefRoomLongRunTest, public testing::WithParamInterface<Build> {
protected:
    static Preparation Prepared(Build build)
    {
        switch (build) {
        // Every shield carries a shield, which the thorns build favours; the iron one at least carries no thorns.
        // Measured: all eight seeds, with 1,136 crits in 4,649 blows (24 %).
        case Build::Crit:
            return {
                .level = 28,
                .gear = {"铁剑", "铁盾", "铁盔", "羊毛披风", "铁护腿", "铁护腕", "狼牙戒指", "锐眼符文", "守护符文"},
                .food = "烤羊肉",
                .meals = 10};
        // Measured: all eight seeds, in 1,981 blows of the hero's own and 50,953 thorns damage.
        case Build::Thorns:
            return {
                .level = 28,
                .gear = {"羊角锤", "铜盾", "铁盔", "铁甲", "铁护腿", "盾击护腕", "荆棘戒指", "力量符文", "荆棘符文"},
                .food = "烤羊肉",
                .meals = 10};
        // Of two pieces that poison, the first worn gives the stacks: the ring's two, before the arrows' one.
        // Measured: all eight seeds, with 863 arrow hits beside 2,384 blows and 7,531 poison damage.
        case Build::Bow:
            return {.level = 28,
                    .gear = {"羊角锤", "铁胎弓", "铁盔", "羊毛披风", "铁护腿", "猎手护腕", "毒牙戒指", "毒箭",
                             "力量符文", "守护符文"},
                    .food = "烤羊肉",
                    .meals = 10,
                    .arrows = 99};
        }
        return {};
    }
};

/// The crit build's blade, ring and rune add 16 points to the hero's own 5 and the few that levels give, where the
/// others crit on about one blow in twelve; only the thorns build wears thorns, and only the bow build shoots and
/// poisons.
TEST_P(ChiefRoomBuildTest, BeatsTheChiefOnHalfTheSeedsOrMoreDoingWhatTheOtherBuildsDoNot)
{
    const Build build = GetParam();
    std::string stories;
    Fighting fighting;
    EXPECT_GE(Wins(Prepared(build), stories, &fighting), Seeds / 2) << stories;
    const float critShare = fighting.blows > 0 ? static_cast<float>(fighting.crits) / fighting.blows : 0;
    EXPECT_EQ(critShare > 0.15f, build == Build::Crit) << critShare;
    EXPECT_EQ(fighting.thornsDamage > 0, build == Build::Thorns) << fighting.thornsDamage;
    EXPECT_EQ(fighting.arrowHits > 0, build == Build::Bow) << fighting.arrowHits;
    EXPECT_EQ(fighting.poisonDamage > 0, build == Build::Bow) << fighting.poisonDamage;
}

INSTANTIATE_TEST_SUITE_P(Builds, ChiefRoomBuildTest, testing::Values(Build::Crit, Build::Thorns, Build::Bow),
                         [](const testing::TestParamInfo<Build>& info) { return testing::PrintToString(info.param); });

} // namespace
} // namespace ringpath::game
