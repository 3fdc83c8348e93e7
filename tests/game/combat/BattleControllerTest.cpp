/*
 * Checks a battle from its creation to its end: bodies leave the map for the battle's points,
 * fight while frames are stepped, and the hero goes back when the result falls. The tests make
 * bodies with the fixture, create the battle, then step frames or deal true damage directly, and
 * read the result from the outcome list, the log or the bodies. A handle to the battle turns false
 * once it has ended, so its contents are read before that or inside the EndBattle listener. The
 * rules for experience and monster kinds are called directly, with no battle.
 */
#include "game/combat/BattleController.h"

#include "BattleScene.h"
#include "game/combat/SpeedAutoBattleInstance.h"
#include "game/config/BlueprintQuality.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/hero/ExploreExpManager.h"
#include "game/hero/HeroProgressSystem.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

using BattleControllerTest = BattleScene;

TEST_F(BattleControllerTest, ABattlePlacesTheBodiesAndPutsThemBackWhenItIsWon)
{
    const Ref<Hero> hero = MakeHero(1000);
    const Ref<Body> wolf = Make("野狼", Character::EnemyCamp, 30);
    wolf->GetNode()->SetPosition(Vector3(7, 0, 1));
    const Ref<HeroProgressSystem> progress = Spawn("{}")->Add<HeroProgressSystem>();
    const Ref<ExploreExpManager> pending = Spawn("{}")->Add<ExploreExpManager>();
    hero->selfBody->GetNode()->SetPosition(Vector3(5, 0, 1));
    Ref<BattleInstance> ended;
    GameContent::battleContent().EndBattle.Add(controller, [&](GameContext&, Ref<BattleInstance> battle) {
        ended = battle;
        // The container is keyed by camp, so 2 means the player's and the enemy's camp; a second
        // wolf would not raise it.
        EXPECT_EQ(battle->bodies.size(), 2u);
    });
    EXPECT_FALSE(controller->GetNode()->IsActiveSelf()) << "switched off outside battles";

    const Ref<BattleInstance> battle = Start(hero, {wolf});
    ASSERT_TRUE(battle);
    EXPECT_TRUE(controller->GetNode()->IsActiveSelf());
    EXPECT_EQ(hero->selfBody->GetNode()->Position(), Vector3(-2, 0, 0));
    EXPECT_EQ(wolf->GetNode()->Position(), Vector3(2, 0, 0));
    // A fighter hangs under the battle root at scale 1; the hero's return to the map at scale 1.3
    // is checked after the win.
    EXPECT_EQ(wolf->GetNode()->Parent(), root);
    EXPECT_EQ(wolf->GetNode()->LocalScale(), Vector3(1));
    EXPECT_TRUE(hero->selfBody->IsFaceRight());
    EXPECT_FALSE(wolf->IsFaceRight());
    EXPECT_TRUE(AIOf(wolf));
    EXPECT_THAT(controller->GetAllEnemy(Character::PlayerCamp, false), ElementsAre(wolf));

    // The frame limit keeps a battle that never ends from hanging the run; the outcome check below
    // then fails instead.
    for (int frame = 0; frame < 600 && controller->battle(); ++frame)
        Step();
    EXPECT_THAT(outcome, ElementsAre("win"));
    EXPECT_EQ(progress->currentTracker.normalKills, 1);
    EXPECT_TRUE(WasLogged("[SpeedAutoBattle] 记录击杀: 野狼, 类型=Normal"));
    EXPECT_EQ(pending->PendingExp(), 10) << "an ordinary kill on a map of the first chapter";
    EXPECT_EQ(ended, battle);
    // The local handle does not keep the battle alive, so it turns false without being reset.
    EXPECT_FALSE(battle) << "the battle is gone once it has ended";
    EXPECT_FALSE(controller->GetNode()->IsActiveSelf());
    EXPECT_EQ(hero->selfBody->GetNode()->Parent(), map);
    EXPECT_EQ(hero->selfBody->GetNode()->Position(), Vector3(5, 0, 1));
    EXPECT_EQ(hero->selfBody->GetNode()->LocalScale(), Vector3(1.3f));
    EXPECT_TRUE(hero->selfBody->IsFaceRight());
    // The action controller is a child node of the body, and it has to be gone only one frame
    // after the end.
    Step();
    EXPECT_FALSE(AIOf(hero->selfBody)) << "the action controller leaves with the battle";
    // With no battle running the query still has to answer, with an empty list.
    EXPECT_TRUE(controller->GetAllEnemy(Character::PlayerCamp, true).empty());
}

TEST_F(BattleControllerTest, EnemiesBeyondTheScenesPointsKeepTheirPlaceAndStillFight)
{
    const Ref<Hero> hero = MakeHero(1000);
    std::vector<Ref<Body>> enemies;
    for (int i = 0; i < 4; ++i) {
        enemies.push_back(Make("野狼", Character::EnemyCamp, 10));
        enemies.back()->GetNode()->SetPosition(Vector3(10.0f + static_cast<float>(i), 0, 0));
    }
    const Ref<BattleInstance> battle = Start(hero, enemies);
    ASSERT_TRUE(battle);
    EXPECT_EQ(enemies[1]->GetNode()->Position(), Vector3(3, 0, 0));
    // The scene has two enemy points, so index 2 stays at 10 + 2 = 12, while index 1 moved from 11
    // to the second point at 3. Having no point affects only the position: the last enemy still
    // moves under the root and gets an AI.
    EXPECT_EQ(enemies[2]->GetNode()->Position(), Vector3(12, 0, 0));
    EXPECT_EQ(enemies[3]->GetNode()->Parent(), root);
    EXPECT_EQ(battle->GetAllEnemy(Character::PlayerCamp, false).size(), 4u);
    EXPECT_TRUE(AIOf(enemies[3]));
    for (int frame = 0; frame < 1200 && controller->battle(); ++frame)
        Step();
    EXPECT_THAT(outcome, ElementsAre("win"));
}

// True damage of 10 against 5 health fells both sides directly, so the result does not depend on
// who strikes first.
TEST_F(BattleControllerTest, ALossComesFirstAndAPausedBattleStillEnds)
{
    // Both sides fall within the same second: the battle is lost, also while it is paused.
    const Ref<Hero> hero = MakeHero(5);
    const Ref<Body> wolf = Make("野狼", Character::EnemyCamp, 5);
    Start(hero, {wolf});
    EXPECT_TRUE(controller->TogglePause());
    EXPECT_TRUE(controller->IsPaused());
    hero->selfBody->character()->GetTrueDamage(nullptr, BuffID::none, 10, 真实伤害类型::特殊);
    wolf->character()->GetTrueDamage(nullptr, BuffID::none, 10, 真实伤害类型::特殊);
    StepSeconds(1.2f);
    EXPECT_THAT(outcome, ElementsAre("lose"));
    // The pause must not outlast its battle, or the next one would begin paused.
    EXPECT_FALSE(controller->IsPaused());
    EXPECT_FALSE(controller->TogglePause()) << "no battle, no pause";
}

TEST_F(BattleControllerTest, InTheTowerTheHerosFallLosesThoughACompanionStands)
{
    DimensionTowerSystem::AutoCreate();
    Step();
    // Tower mode has to be on before the fight is decided, because it changes who must fall for a
    // loss. The companion and the wolf have 1000 health each, so the hero's death alone decides.
    DimensionTowerSystem::Instance()->StartTowerMode({0, 1});
    const Ref<Hero> hero = MakeHero(5);
    const Ref<Body> companion = Make("岩牙", Character::PlayerCamp, 1000);
    const Ref<Body> wolf = Make("野狼", Character::EnemyCamp, 1000);
    Start(hero, {wolf}, {companion});
    hero->selfBody->character()->GetTrueDamage(nullptr, BuffID::none, 10, 真实伤害类型::特殊);
    StepSeconds(1.2f);
    EXPECT_THAT(outcome, ElementsAre("lose"));
    EXPECT_TRUE(companion->IsActiveLife());
    EXPECT_TRUE(WasLogged("[SpeedAutoBattle] 次元之塔：主角死亡，战斗失败"));
}

// The two boss rows without the endless flag differ only in the map, 250 against 200, so the map
// alone can change the reward. Only the equipment total of 90 is compared, with both Rare pieces
// counted.
TEST_F(BattleControllerTest, KillExperienceFollowsTheChapterTheKindAndTheEquipment)
{
    struct Case {
        MonsterType type;
        const char* map;
        int bonus;
        bool endless;
        int exp;
    };
    for (const Case& each :
         {Case{MonsterType::Normal, "云杉原野·一", 0, false, 10}, Case{MonsterType::Normal, "", 0, false, 10},
          Case{MonsterType::Elite, "石溪村外围", 30, false, 75}, Case{MonsterType::Boss, "远方", 0, false, 250},
          Case{MonsterType::Boss, "咚咚山脚村落", 0, false, 200}, Case{MonsterType::Elite, "远方", 0, true, 112}})
        EXPECT_EQ(SpeedAutoBattleInstance::KillExp(each.type, each.map, each.bonus, each.endless), each.exp)
            << each.map;
    const BlueprintQuality worn[] = {BlueprintQuality::Rare, BlueprintQuality::Rare, BlueprintQuality::Mythic,
                                     BlueprintQuality::Legendary};
    EXPECT_EQ(SpeedAutoBattleInstance::EquipmentBonusExp(worn), 15 + 15 + 5 + 55);

    // Here the name decides: BOSS or 首领 gives a boss, Elite or 精英 an elite, and a name with none
    // of these is normal.
    for (const auto& [name, type] : {std::pair{"森林BOSS", MonsterType::Boss},
                                     {"山贼首领", MonsterType::Boss},
                                     {"Elite狼", MonsterType::Elite},
                                     {"精英羊", MonsterType::Elite},
                                     {"野狼", MonsterType::Normal}})
        EXPECT_EQ(SpeedAutoBattleInstance::Classify(*Make(name, Character::EnemyCamp, 10, "")), type) << name;
    const Ref<Body> chief = Make("野狼", Character::EnemyCamp, 10, "");
    // The flag outranks the name: 野狼 was Normal in the loop above and becomes a boss here.
    chief->isBoss = true;
    EXPECT_EQ(SpeedAutoBattleInstance::Classify(*chief), MonsterType::Boss);
}

// The battle is still created, but its bodies get no AI and nothing ends it: the wolf loses all
// its 10 health and the battle is still there two seconds later.
TEST_F(BattleControllerTest, AnUnknownKindOfBattleIsLoggedAndNeverEndsItself)
{
    const Ref<Hero> hero = MakeHero();
    const Ref<Body> wolf = Make("野狼", Character::EnemyCamp, 10);
    const Ref<BattleInstance> battle =
        GameContent::Run(GameContent::battleContent().CreateBattle,
                         BattleCreateArgs{hero, {}, {wolf}, nullptr, nullptr}, static_cast<BattleType>(7));
    ExpectError("未知的战斗类型:7");
    wolf->character()->GetTrueDamage(nullptr, BuffID::none, 10, 真实伤害类型::特殊);
    StepSeconds(2);
    EXPECT_TRUE(battle);
    EXPECT_FALSE(AIOf(hero->selfBody));
}

} // namespace
} // namespace ringpath::game
