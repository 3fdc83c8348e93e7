#include "engine/scene/Node.h"
#include "game/combat/BattleController.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/GameSpeedController.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/save/CrossSavePrefs.h"
#include "game/startup/LaunchedGame.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/tutorial/TutorialSystem.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

/// A real battle of the real content, whose end the quests count.
class QuestBattleTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AddContent("ConfigData/QuestConfig.csv", "questId,name,type,autoComplete\n"
                                                 "deer,猎鹿,Main,1\nany,随便,Side,0\n");
        AddContent("ConfigData/QuestObjectiveConfig.csv", "questId,type,targetId,required\n"
                                                          "deer,KillMonster,鹿,5\nany,KillMonster,,9\n");
        ASSERT_NO_FATAL_FAILURE(LaunchContent([this] { Step(); }));
        GameSpeedController::AutoCreate();
        // A player past the tutorials, whose battle lesson would otherwise hold the first fight.
        TutorialSystem::Instance()->SkipAllTutorials();
        arena = Spawn(R"({name: Arena, children: [
            {name: Bodies, BodyController: {}},
            {name: SkillReleasePool, SkillReleasePool: {}},
            {name: BattleRoot},
            {name: BattleController, BattleController: {battleRoot: BattleRoot, friendPoints: [F],
                                                          enemyPoints: [E0, E1, E2]},
             children: [{name: F, position: [-1.4, 0, 0]}, {name: E0, position: [0.8, 0.6, 0]},
                        {name: E1, position: [1, -1.2, 0]}, {name: E2, position: [2, 0, 0]}]},
            {name: Player, PlayerController: {}}]})");
        ASSERT_TRUE(arena);
        Step(2);
    }

    /// Fights weakened enemies to the hero's win; the last keeps its whole health when it is to stand longer.
    std::vector<Ref<Body>> Win(const std::vector<std::string>& names, bool lastStandsLonger = false)
    {
        const Ref<Hero> hero = arena->Find("Player")->Get<PlayerController>()->hero;
        std::vector<Ref<Body>> enemies;
        for (const std::string& name : names) {
            enemies.push_back(
                GameContent::Run(GameContent::bodyContent().CreateBody, CreateBodyArgs{name, Character::EnemyCamp}));
            if (!lastStandsLonger || enemies.size() < names.size())
                enemies.back()->character()->SetHealth(1);
        }
        // As a monster camp starts it.
        BattleContent& battles = GameContent::battleContent();
        GameContent::Run(battles.UOnCreateBattle);
        GameContent::Run(battles.CreateBattle, BattleCreateArgs{hero, {}, enemies, {}, {}},
                         BattleType::独立速度自动战斗);
        GameContent::Run(battles.MOnCreateBattle);
        const Ref<BattleController> controller = GameContent::Context().battleCtrl;
        for (int frame = 0; controller->battle() && frame < 60 * 60; ++frame)
            Step();
        EXPECT_FALSE(controller->battle()) << "the battle did not end";
        EXPECT_TRUE(hero->selfBody->IsActiveLife()) << "the hero lost";
        return enemies;
    }

    Ref<Node> arena;
};

TEST_F(QuestBattleTest, EveryEnemyThatFellCountsAndTheVillageChiefIsRememberedForEverySlot)
{
    QuestSystem& quests = *QuestSystem::Instance();
    // The deer fall at the first blows and their bodies are gone long before the boar falls.
    const std::vector<Ref<Body>> fought = Win({"鹿", "鹿", "猪"}, true);
    EXPECT_FALSE(fought.front()) << "the first deer's body was still on the field at the end";
    EXPECT_THAT(quests.GetProgress("deer")->progress, ElementsAre(2));
    EXPECT_THAT(quests.GetProgress("any")->progress, ElementsAre(3));
    EXPECT_EQ(CrossSavePrefs::GetInt(QuestSystem::VillageChiefKey), 0);

    // The chief's closing words would hold the battle still until read; they are the dialogues' to test.
    DialogueSystem::Instance()->GetNode()->DestroyNow();
    Win({QuestSystem::VillageChiefName.data()});
    EXPECT_THAT(quests.GetProgress("any")->progress, ElementsAre(4));
    EXPECT_EQ(CrossSavePrefs::GetInt(QuestSystem::VillageChiefKey), 1);
    Relaunch();
    EXPECT_EQ(CrossSavePrefs::GetInt(QuestSystem::VillageChiefKey), 1) << "written out at once";
}

} // namespace
} // namespace ringpath::game
