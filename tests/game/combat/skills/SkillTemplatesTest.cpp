/*
 * Checks the game's own content instead of templates written by a test. It takes each listed
 * body's prefab, examines its stats, makes a copy, gives that copy its skills and compares the
 * clips they name with those of its skeleton. While it goes through the bodies it collects the
 * skill classes and templates they carry, and at the end it looks for classes and templates that
 * no body uses.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "game/combat/skills/DefaultAnimSkill.h"
#include "game/combat/skills/SkillFixture.h"
#include "game/combat/skills/support/KaDongDongHealSkill.h"
#include "game/combat/skills/support/RoundBuffSkill.h"
#include "game/combat/skills/support/SelfAnimSkill.h"

#include <set>

namespace ringpath::game {
namespace {

using SkillTemplatesTest = SkillFixture;

// Every monster that the maps and the story name, and the hero.
const char* const bodies[] = {"岩牙",   "鹿",       "猪",         "成年鹿", "疯猪",   "野山羊",  "树妖",
                              "骷髅怪", "游荡骷髅", "骷髅弓箭手", "铁甲羊", "防咚咚", "巡逻羊",  "赤血灵鹿",
                              "骷狼怪", "米咚咚",   "苏咚咚",     "卡咚咚", "无辜羊", "石溪村长"};

// Compared with the type names that the bodies' skills report. A new skill class has to be added
// here by hand, or nothing will notice that no body carries it.
const char* const skillClasses[] = {
    "DefaultAnimSkill",         "DeerChargeSkill",      "BoneSpikeSkill",        "BoneClawTearSkill",
    "GoatChargeSkill",          "FireballSkill",        "ComboSlashSkill",       "PiercingWhistleSkill",
    "PrecisionShotSkill",       "ShadowStrikeSkill",    "ShieldBashSkill",       "UndeadChargeSkill",
    "VillageChiefMajestySkill", "AbsoluteDefenseSkill", "AlertWhistleSkill",     "IronWallSkill",
    "KaDongDongHealSkill",      "DeerAgilitySkill",     "MiDongDongChargeSkill", "VillageChiefRageSkill",
    "SuDongDongComboSkill",     "UndeadCurseSkill",     "WolfHowlSkill",         "InnocentSheepPassive"};

TEST_F(SkillTemplatesTest, EveryBodyLoadsWithItsStatsItsClipsAndAnAttackThatIsAlwaysReady)
{
    // Loads the content with nothing laid over it. A template added here would be carried by no
    // listed body and would fail the last check.
    Templates({});
    std::set<std::string> classesUsed, skillsUsed;
    for (const char* name : bodies) {
        SCOPED_TRACE(name);
        // Looks before it takes, so that a missing body ends in the assertion below, under its own
        // name in the trace.
        const Ref<Node> original =
            PrefabManager::bodyPrefabs().contains(name) ? PrefabManager::bodyPrefabs().at(name) : nullptr;
        ASSERT_TRUE(original);
        const CharacterData& data = original->Get<Character>()->data;
        EXPECT_EQ(data.maxSatiety, 2);
        for (const auto& [type, set] : data.attributes)
            EXPECT_TRUE(set->Contains("base")) << engine::EnumName(type);
        // The hero is left out of the count of eight; his attributes still need a base value like
        // the rest.
        if (std::string(name) != "岩牙")
            EXPECT_EQ(data.attributes.Count(), 8) << "all eight stats";
        EXPECT_EQ(data.CritDamageRatio(), 2);

        // Skills are added to an instance, and its data is a deep clone, so the prefab that others
        // are copied from stays as it was loaded.
        const Ref<Node> copy = Instantiate(original);
        const Ref<Body> body = copy->Get<Body>();
        body->Init(Character::EnemyCamp, data.DeepClone());
        // A listed skill whose template cannot be found makes the first number smaller than the
        // second.
        ASSERT_EQ(body->AllSkills().size(), body->defaultSkillList.size()) << "every skill has its template";
        const Ref<engine::SkeletonAnimation> skeleton = copy->GetInChildren<engine::SkeletonAnimation>();
        ASSERT_TRUE(skeleton && skeleton->data);
        for (const char* clip : {"idle", "run"})
            EXPECT_TRUE(skeleton->data->HasClip(clip)) << clip;

        // Becomes true if one skill or more can strike any enemy with no cooldown, so that the
        // body is not left without a move while the others recover.
        bool alwaysReady = false;
        for (const auto& [index, skill] : body->AllSkills()) {
            classesUsed.insert(std::string(skill->Type().name));
            skillsUsed.insert(skill->GetNode()->Name());
            // Skills that ignore their targets still need the AI to offer some.
            if (dynamic_cast<RoundBuffSkill*>(skill.Get()) || dynamic_cast<KaDongDongHealSkill*>(skill.Get()))
                EXPECT_NE(skill->skillInfo.useType, 施法类型::冷却结束即可施法) << skill->GetNode()->Name();
            // The two animated kinds each keep a clip name of their own, hence the two casts. The
            // clip must exist in this body's skeleton, since the same skill may be carried by
            // bodies with different figures.
            if (const auto* animated = dynamic_cast<DefaultAnimSkill*>(skill.Get()))
                EXPECT_TRUE(skeleton->data->HasClip(animated->animName)) << animated->animName;
            if (const auto* self = dynamic_cast<SelfAnimSkill*>(skill.Get()))
                EXPECT_TRUE(skeleton->data->HasClip(self->animName)) << self->animName;
            alwaysReady |= skill->skillInfo.useType == 施法类型::任意敌人即可施法 && skill->skillInfo.cdInterval == 0;
        }
        EXPECT_TRUE(alwaysReady);
        // Removes the copy before the next body is made, so that the copies do not gather in the
        // scene.
        copy->DestroyNow();
    }
    // Both checks need the sets from the whole loop. This one finds classes without a carrier, and
    // the next goes the other way, from each loaded template to the bodies.
    for (const char* skillClass : skillClasses)
        EXPECT_TRUE(classesUsed.contains(skillClass)) << skillClass << " has no user";
    for (const auto& [name, skill] : PrefabManager::skills())
        EXPECT_TRUE(skillsUsed.contains(name)) << name << " is carried by no body";
}

} // namespace
} // namespace ringpath::game
