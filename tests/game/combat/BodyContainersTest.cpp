/*
 * Checks the collections a body holds: buffs by kind, food buffs in a list, and skills by key.
 * Buffs are placed straight into the map and then refreshed through AddBuff, with Follow logging
 * what receiver and giver hear. Skills come from two small templates registered before the prefabs
 * load, and are made when Make calls Init. The press tests then drive one of those skills through
 * SkillDown, SkillHold and SkillUp.
 */
#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/buffs/Buff.h"
#include "game/combat/buffs/FoodBuff.h"
#include "game/combat/skills/Skill.h"
#include "game/config/PrefabManager.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class BodyContainersTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The templates have to be registered before LoadPrefabs runs, or the default skills would
        // find nothing to copy.
        AddContent("Skill/Fixture挥砍.yaml", "KaDongDongHealSkill: {}");
        AddContent("Skill/Fixture嚎叫.yaml", "KaDongDongHealSkill: {}");
        const Task loading = PrefabManager::LoadPrefabs();
    }

    Ref<Body> Make(const std::string& name, std::vector<SkillData> skills = {})
    {
        const Ref<Node> node = Node::Create(name);
        const Ref<Body> body = node->Add<Body>();
        node->Add<Battle>();
        node->Add<Character>();
        // The list is filled before Init, so the skills exist by the time Make returns.
        body->defaultSkillList = std::move(skills);
        CharacterData data;
        for (const PropertyType type : {PropertyType::MaxHealth, PropertyType::Attack, PropertyType::Crit})
            data.attributes.Set(type, std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent, 10.0f));
        body->Init(Character::EnemyCamp, std::move(data));
        return body;
    }

    /// Writes down the buff events of a receiver and its giver.
    void Follow(Body& target, Body& giver)
    {
        target.uOnAddBuff.Add(&target, [this](BuffID) { log.push_back("uOnAddBuff"); });
        // Listened to so that its absence from the log proves a refresh: a buff already on the
        // body must not be announced as created.
        target.mOnCreateBuff.Add(&target, [this](Ref<Buff>) { log.push_back("mOnCreateBuff"); });
        target.mOnAddBuff.Add(&target, [this](BuffID, Ref<Buff>) { log.push_back("mOnAddBuff"); });
        target.mOnRemoveBuff.Add(&target, [this](BuffID, Ref<Buff>) { log.push_back("mOnRemoveBuff"); });
        giver.uOnMakeBuff.Add(&giver, [this](BuffID, Ref<Body>) { log.push_back("uOnMakeBuff"); });
        giver.mOnMakeBuff.Add(&giver, [this](BuffID, Ref<Buff>, Ref<Body>) { log.push_back("mOnMakeBuff"); });
    }

    /// A buff of the kind already on the body, as the factory leaves it.
    static Ref<Buff> Place(Body& body, BuffID buffID)
    {
        const Ref<Buff> buff = Node::Create("buff")->Add<Buff>();
        // Writing to the map directly raises no event, so the log holds only what the later
        // AddBuff or RemoveBuff causes.
        body.buffList[buffID] = buff;
        return buff;
    }

    std::vector<std::string> log;
};

TEST_F(BodyContainersTest, ABuffIsRefreshedInPlaceAndTheGiverHearsOfIt)
{
    const Ref<Body> target = Make("野山羊");
    const Ref<Body> giver = Make("骷髅怪");
    Follow(*target, *giver);
    const Ref<Buff> poison = Place(*target, BuffID::中毒);
    poison->maxLevel = 3;

    // The same object comes back, refreshed. The callback runs after both announcements and before
    // the buff is reported as added, so it can still adjust the buff unseen by the listeners.
    EXPECT_EQ(target->AddBuff(giver, BuffID::中毒, 2, 3, 4, {target, [&](Ref<Buff>) { log.push_back("before"); }},
                              false, false, 0),
              poison);
    EXPECT_THAT(log, ElementsAre("uOnAddBuff", "uOnMakeBuff", "before", "mOnAddBuff", "mOnMakeBuff"));
    EXPECT_FALSE(poison->showUI);
    EXPECT_EQ(poison->maxLevel, 3) << "a maximum of 0 leaves it";

    // A null giver is allowed: the receiver's buff is refreshed all the same. A maximum above 0
    // replaces the old one, so 3 becomes 5.
    EXPECT_EQ(target->AddBuff(nullptr, BuffID::中毒, 2, 3, 4, nullptr, false, true, 5), poison);
    EXPECT_TRUE(poison->showUI);
    EXPECT_EQ(poison->maxLevel, 5);
    EXPECT_EQ(target->buffList.size(), 1u);

    log.clear();
    target->RemoveBuff(BuffID::中毒);
    // The second removal finds no entry and raises nothing, so callers may remove a buff without
    // checking for it first.
    target->RemoveBuff(BuffID::中毒);
    EXPECT_THAT(log, ElementsAre("mOnRemoveBuff"));
    EXPECT_EQ(target->GetBuff(BuffID::中毒), nullptr);
    Step();
    ASSERT_TRUE(poison) << "a removed buff lingers, inactive, for two seconds of game time";
    EXPECT_FALSE(poison->GetNode()->IsActiveSelf());
    StepSeconds(2.1f);
    EXPECT_FALSE(poison) << "a removed buff is destroyed";
}

TEST_F(BodyContainersTest, ABuffThatCannotBeHadGivesNull)
{
    const Ref<Body> target = Make("野山羊");
    const Ref<Body> giver = Make("骷髅怪");
    Follow(*target, *giver);

    EXPECT_EQ(target->AddBuff(giver, BuffID::破甲, 1, 2, 0), nullptr) << "no template of the kind";
    // The before-events come ahead of the search for a template, so hearing uOnAddBuff does not
    // mean that a buff will follow.
    EXPECT_THAT(log, ElementsAre("uOnAddBuff", "uOnMakeBuff"));

    const Ref<Buff> gone = Place(*target, BuffID::减速);
    // The map still has its entry, but the reference in it is dead. AddBuff must notice this, or
    // it would refresh a destroyed object.
    gone->GetNode()->DestroyNow();
    EXPECT_EQ(target->AddBuff(giver, BuffID::减速, 1, 2, 0), nullptr);
    EXPECT_FALSE(target->buffList.contains(BuffID::减速)) << "the entry of a destroyed buff is dropped";

    Place(*target, BuffID::虚弱);
    // The listener removes the entry while AddBuff is still running. The null result shows that a
    // buff taken off by a listener is not handed to the caller as if it were still there.
    target->mOnAddBuff.Add(target, [&](BuffID id, Ref<Buff>) { target->buffList.erase(id); });
    EXPECT_EQ(target->AddBuff(giver, BuffID::虚弱, 1, 2, 0), nullptr) << "a listener took it off";

    log.clear();
    Place(*target, BuffID::加速);
    target->death.MarkDead();
    EXPECT_EQ(target->AddBuff(giver, BuffID::加速, 1, 2, 0), nullptr);
    EXPECT_TRUE(log.empty()) << "a dead body hears of no buff at all";
}

TEST_F(BodyContainersTest, FoodBuffsAreListedOnceAndMeatIsCounted)
{
    const Ref<Body> body = Make("岩牙");
    const Ref<FoodBuff> meat = Node::Create("FoodBuff_烤肉")->Add<FoodBuff>();
    meat->isMeat = true;
    const Ref<FoodBuff> berry = Node::Create("FoodBuff_浆果")->Add<FoodBuff>();
    body->RegisterFoodBuff(meat);
    // Registering twice lists the buff once, so the total is 2 with one meat among them; the
    // second unregistering below is equally harmless.
    body->RegisterFoodBuff(meat);
    body->RegisterFoodBuff(berry);
    EXPECT_EQ(body->FoodBuffCount(), 2);
    EXPECT_EQ(body->MeatFoodBuffCount(), 1);
    body->UnregisterFoodBuff(meat);
    body->UnregisterFoodBuff(meat);
    EXPECT_EQ(body->MeatFoodBuffCount(), 0);
    EXPECT_THAT(body->GetFoodBuffs(), ElementsAre(berry));
}

TEST_F(BodyContainersTest, DefaultSkillsAreMadeUnderTheBodyInListOrder)
{
    const Ref<Body> body = Make("岩牙", {{"Fixture挥砍", 0}, {"无名技", 0}, {"Fixture嚎叫", 1}});
    ASSERT_EQ(body->AllSkills().size(), 2u) << "a name without a template adds nothing";
    const Ref<Skill> slash = body->AllSkills().at(0);
    // The key is the place in the default list, and the unknown name leaves a gap: the keys are 0
    // and 2. SkillIndex counts the skills present instead, so the skill with key 2 has index 1.
    const Ref<Skill> howl = body->AllSkills().at(2);
    EXPECT_EQ(slash->GetNode()->Name(), "Fixture挥砍");
    EXPECT_EQ(howl->GetNode()->Parent(), body->GetNode());
    EXPECT_EQ(howl->GetNode()->LocalPosition(), Vector3(0));
    EXPECT_EQ(body->SkillIndex(slash), 0);
    EXPECT_EQ(body->SkillIndex(howl), 1) << "its place, not its key";
    EXPECT_EQ(body->SkillIndex(nullptr), -1);

    std::vector<std::string> removed;
    body->OnRemoveSkill.Add(body, [&](Ref<Skill> skill, int index) {
        removed.push_back(skill->GetNode()->Name() + " " + std::to_string(index));
    });
    body->RemoveSkill(slash);
    // No skill has the key 7, so nothing is removed and no listener is called.
    body->RemoveSkill(7);
    EXPECT_THAT(removed, ElementsAre("Fixture挥砍 0"));
    EXPECT_EQ(body->AllSkills().size(), 1u);
}

TEST_F(BodyContainersTest, PressHoldAndReleaseFollowTheSkillsDownFlag)
{
    const Ref<Body> body = Make("岩牙", {{"Fixture挥砍", 0}});
    const Ref<Skill> slash = body->AllSkills().at(0);
    int holds = 0, ups = 0;
    body->OnSkillHold.Add(body, [&](int, Ref<Skill>, const std::vector<Ref<Body>>&) { ++holds; });
    body->OnSkillUp.Add(body, [&](Ref<Skill>) { ++ups; });

    // The 9 is a marker: it shows that SkillDown writes 0 on refusal and does not leave the
    // caller's value alone.
    float holdTime = 9;
    EXPECT_FALSE(body->SkillDown(0, {}, holdTime)) << "a skill that refuses";
    EXPECT_FALSE(slash->isSkillDown);
    EXPECT_EQ(holdTime, 0);

    body->SkillHold(0, {});
    EXPECT_TRUE(slash->isSkillDown) << "holding presses it whatever the press said";
    EXPECT_EQ(holds, 1);
    holdTime = 9;
    // The skill is already down, so a second press is refused too.
    EXPECT_FALSE(body->SkillDown(0, {}, holdTime));
    EXPECT_EQ(holdTime, 0);

    body->SkillUp(0);
    // The first release cleared the flag, and without it a release raises no event.
    body->SkillUp(0);
    EXPECT_EQ(ups, 1);
    body->SkillHold(0, {});
    // AllSkillUp clears the flag without raising OnSkillUp, so the count stays at 1. Code that
    // waits for that event does not hear of this release.
    body->AllSkillUp();
    EXPECT_FALSE(slash->isSkillDown);
    EXPECT_EQ(ups, 1);
}

} // namespace
} // namespace ringpath::game
