#include "ExpeditionArena.h"
#include "engine/core/Random.h"
#include "game/combat/BattleController.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/blocks/BlockController.h"
#include "game/exploration/camp/EnemyCamp.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemInstance.h"
#include "game/save/SaveManager.h"

#include <fmt/format.h>

namespace ringpath::game {
namespace {

/// The first chapter's boss as its map makes it, against a new game's hero at the level at which the campaign bot
/// meets it, bare and in the gear that the bot wears by then.
class FirstBossTest : public ExpeditionArena {
protected:
    /// The highest level at which the bot claimed main_16_defeat_red_stag on seeds 1 to 6 (9, 14, 8, 11, 10, 8).
    static constexpr int BotLevel = 14;
    static constexpr int Seeds = 6;

    struct Fight {
        bool heroFell = false, bossFell = false;
        /// The seed, both sides' numbers and what each had left.
        std::string story;
    };

    /// The boss map entered at the portal's boss entry and walked to its last floor, where the boss's camp stands;
    /// the hero wears the pieces named.
    Fight FightTheBoss(int seed, const std::vector<std::string>& gear)
    {
        Rng::Seed(seed);
        const Ref<Node> scene = EnterMap("云杉原野", PortalEntryType::Boss, 0);
        const GameContext& context = GameContent::Context();
        const Ref<MapController> map = context.mapCtrl;
        EXPECT_EQ(map->mapConfig->mapName, "云杉原野_Boss");
        const Ref<Hero> hero = context.playerCtrl->hero;
        for (const auto& [slot, worn] : hero->equipment->GetAllEquippedItems())
            EXPECT_FALSE(worn) << "a new game's hero wears nothing, but has " << worn->data->itemName;
        Dress(*hero, gear);
        hero->selfBody->character()->SetHealth(hero->selfBody->MaxHealth());

        // Each lap walked ends as the walk ends one, and the next floor is planned and built.
        const std::shared_ptr<Loop> walk = context.gameProgress->loop;
        for (int lap = 1; lap < map->mapConfig->maxDepth; ++lap) {
            walk->SetLoopCount(lap);
            walk->uOnLoopComplete(lap);
        }
        Ref<MapBlock> block;
        EXPECT_TRUE(context.blockCtrl->TryGetMapBlock(map->mapConfig->bossCoord, block));
        const Ref<EnemyCamp> camp = block.As<EnemyCamp>();
        if (!camp || camp->Bodies().size() != 1) {
            ADD_FAILURE() << "no boss on the last floor";
            return {};
        }
        const Ref<Body> boss = camp->Bodies().front();
        EXPECT_EQ(boss->BodyName(), "赤血灵鹿");
        EXPECT_TRUE(boss->isBoss);
        const std::string stats = fmt::format(
            "hero {} attack {}, boss {} attack {} defence {}", hero->selfBody->MaxHealth(),
            hero->selfBody->character()->data.Get(PropertyType::Attack), boss->MaxHealth(),
            boss->character()->data.Get(PropertyType::Attack), boss->character()->data.Get(PropertyType::Defense));

        camp->CreateBattle();
        const Ref<BattleController> battles = context.battleCtrl;
        for (float time = 0; battles->battle() && time < 600; time += 1.0f / 30)
            Step(1, 1.0f / 30);
        const Fight fight{.heroFell = !hero->selfBody->IsActiveLife(),
                          .bossFell = !boss->IsActiveLife(),
                          .story = fmt::format("seed {}: {}; left: hero {}, boss {}", seed, stats,
                                               hero->selfBody->character()->data.Health(),
                                               boss->character()->data.Health())};
        LeaveMap(scene);
        return fight;
    }
};

TEST_F(FirstBossTest, AHeroWithoutEquipmentLosesToTheRedStagAndOneInTheFirstChaptersGearMostlyWins)
{
    LevelUpTo(BotLevel);
    for (int seed = 1; seed <= Seeds; ++seed) {
        const Fight bare = FightTheBoss(seed, {});
        EXPECT_TRUE(bare.heroFell) << bare.story;
    }
    // What the bot wore on seed 3 as it claimed the quest at that level.
    const std::vector<std::string> gear{"羊角锤", "木盾", "皮帽", "木甲", "皮护腿", "木护腕"};
    int wins = 0;
    std::string fights;
    for (int seed = 1; seed <= Seeds; ++seed) {
        const Fight geared = FightTheBoss(seed, gear);
        wins += !geared.heroFell && geared.bossFell;
        fights += geared.story + "\n";
    }
    EXPECT_GT(wins, Seeds / 2) << fights;
}

} // namespace
} // namespace ringpath::game
