/*
 * Tests the tower over save slots on disk and imported characters: their previews, the team built
 * from them, its bodies, its boss floors and the best floor reached. Indexes from 0 to 9 name save
 * slots, and -1, -2 and so on name the imports in list order. A test writes its slots and imports
 * first, starts the mode with the chosen indexes, asks for bodies or map previews, and ends the
 * mode again. Slot 0 is the live hero.
 */
#include "game/exploration/tower/DimensionTowerSystem.h"

#include "engine/render/text/RichText.h"
#include "engine/storage/Files.h"
#include "game/base/screens/bench/EquipmentPreviewItemUI.h"
#include "game/combat/Body.h"
#include "game/combat/screens/SpeedUI.h"
#include "game/config/MapConfig.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/preview/MapPreviewGenerator.h"
#include "game/exploration/tower/TowerFixture.h"
#include "game/save/CrossSavePrefs.h"

namespace ringpath::game {
namespace {

using DimensionTowerSystemTest = TowerFixture;

TEST_F(DimensionTowerSystemTest, PreviewsListTenSlotsThenTheImportsReadFromEachNewestSnapshot)
{
    WriteSlot(0, 4, WolfTalentType::Normal);
    WriteSlot(2, 9, WolfTalentType::Archer, /*armed=*/true);
    // Level 0 makes the helper leave out the level entry, and an unarmed slot gets no hero entry.
    // The preview has to do without both.
    WriteSlot(3, 0, WolfTalentType::Iron);
    // Slot 5 has a snapshot that does not parse. Messages and names count slots from one, so the
    // log calls it 6.
    Files::Write(SnapshotOf(5), "{not json");
    Import("00c0ffee", "灰爪", WolfTalentType::Bone);
    Import("0badc0de", "", WolfTalentType::Wind);

    const std::vector<SaveSlotPreview> previews = Tower().GetAllSlotPreviews();
    ASSERT_EQ(previews.size(), 12u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(previews[i].slotIndex, i);
    EXPECT_EQ(previews[10].slotIndex, -1);
    EXPECT_EQ(previews[11].slotIndex, -2);

    // The current slot reads the live game; the others their files.
    EXPECT_TRUE(previews[0].isCurrentSlot);
    EXPECT_EQ(previews[0].lastPlayTime, "当前游戏");
    const SaveSlotPreview& archer = previews[2];
    EXPECT_TRUE(archer.hasData);
    EXPECT_EQ(archer.level, 9);
    EXPECT_EQ(archer.wolfTalent, WolfTalentType::Archer);
    // Only the length of the time is compared, 16 characters for this pattern.
    EXPECT_EQ(archer.lastPlayTime.size(), std::string_view("yyyy-MM-dd HH:mm").size());
    ASSERT_EQ(archer.GetEquipmentPreviews().size(), 1u);
    EXPECT_EQ(archer.GetEquipmentPreviews()[0].itemName, "FixSword");
    EXPECT_EQ(archer.GetEquipmentPreviews()[0].SlotName(), "左手");
    EXPECT_EQ(previews[3].level, 1) << "no level entry";
    EXPECT_FALSE(previews[3].equipmentData) << "no hero entry";
    // Slot 4 was never written and reports level 0, while the damaged slot 5 below reports level
    // 1. Neither has data, so hasData is what tells whether a slot can join.
    EXPECT_FALSE(previews[4].hasData);
    EXPECT_EQ(previews[4].level, 0);
    EXPECT_EQ(previews[4].DisplayName(), "存档 5");
    EXPECT_EQ(previews[5].level, 1);
    EXPECT_EQ(previews[5].wolfTalent, WolfTalentType::Normal);
    EXPECT_FALSE(previews[5].hasData) << "a damaged slot is offered as one that cannot join";
    EXPECT_TRUE(WasLogged("[DimensionTower] 加载存档6预览失败: "));

    const SaveSlotPreview& imported = previews[10];
    EXPECT_TRUE(imported.hasData && imported.isDimensionCharacter && !imported.isCurrentSlot);
    EXPECT_EQ(imported.level, 30);
    EXPECT_EQ(imported.wolfTalent, WolfTalentType::Bone);
    EXPECT_EQ(imported.lastPlayTime, "2026-12-01 08:30");
    EXPECT_EQ(imported.dimensionAccountName, "灰爪");
    EXPECT_EQ(imported.dimensionId, "00c0ffee");
    EXPECT_EQ(previews[11].DisplayName(), "异次元角色");
    // Two imports take -1 and -2, so -3 lies one past the end. It still answers with a preview,
    // one without data.
    EXPECT_FALSE(Tower().GetSlotPreview(-3).hasData);
}

TEST_F(DimensionTowerSystemTest, TowerModeNeedsTwoSlotsAndLoadsEveryMemberThatReads)
{
    WriteSlot(0, 4, WolfTalentType::Normal);
    WriteSlot(2, 9, WolfTalentType::Archer, /*armed=*/true);
    Files::Write(SnapshotOf(5), "{not json");
    Import("00c0ffee", "灰爪", WolfTalentType::Bone);

    Tower().StartTowerMode({0});
    EXPECT_FALSE(Tower().IsActive());
    EXPECT_TRUE(WasLogged("[DimensionTower] 需要至少选择2个存档"));

    // Of these five picks, 5 does not parse and 7 was never written, so 0, 2 and -1 remain. A
    // member that fails to load is left out and does not stop the mode from starting.
    Tower().StartTowerMode({0, 2, 5, 7, -1});
    EXPECT_TRUE(Tower().IsActive());
    ASSERT_EQ(Tower().TeamMemberCount(), 3);
    const std::vector<TeamMemberData>& members = Tower().GetTeamMembers();
    EXPECT_TRUE(members[0].isMainCharacter);
    EXPECT_EQ(members[0].level, 4);
    EXPECT_EQ(members[0].DisplayName(), "主角");
    // Members keep the order of the picks with the failed ones closed up, so a position in the
    // team is not a slot index: member 1 is slot 2, shown as 存档3.
    EXPECT_EQ(members[1].slotIndex, 2);
    EXPECT_EQ(members[1].wolfTalent, WolfTalentType::Archer);
    EXPECT_TRUE(members[1].equipmentData);
    EXPECT_EQ(members[1].DisplayName(), "存档3");
    EXPECT_TRUE(members[2].isDimensionCharacter);
    EXPECT_EQ(members[2].dimensionName, "灰爪");
    EXPECT_EQ(members[2].level, 30);
    EXPECT_TRUE(WasLogged("[DimensionTower] 加载存档6成员数据失败: "));
    EXPECT_TRUE(WasLogged("[DimensionTower] 开始次元之塔模式，队伍人数: 3"));

    Tower().EndTowerMode();
    EXPECT_FALSE(Tower().IsActive());
    EXPECT_EQ(Tower().TeamMemberCount(), 0);
}

TEST_F(DimensionTowerSystemTest, EachBodyAnswersWithItsOwnMemberWhenAnEarlierBodyFails)
{
    WriteSlot(0, 4, WolfTalentType::Normal);
    WriteSlot(2, 9, WolfTalentType::Archer);
    WriteSlot(3, 6, WolfTalentType::Iron);
    Tower().StartTowerMode({0, 2, 3});
    // Slot 2's body can no longer be built: its file is gone.
    std::filesystem::remove(SnapshotOf(2));

    // The hero is a member but has no entry among these bodies. With slot 2 failing, the list
    // holds slot 3 alone, at position 0. A lookup that paired bodies with members by position
    // would answer slot 2 here.
    const std::vector<Ref<Body>> bodies = Tower().GetTeamBodies();
    ASSERT_EQ(bodies.size(), 1u);
    const std::optional<TeamMemberData> member = Tower().GetTeamMemberByBody(bodies[0]);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->slotIndex, 3);
    EXPECT_EQ(Tower().GetTeamMemberByBody(hero->selfBody)->slotIndex, 0);
    EXPECT_FALSE(Tower().GetTeamMemberByBody(nullptr));

    // The next battle's bodies replace these; the first ones are destroyed.
    const std::vector<Ref<Body>> next = Tower().GetTeamBodies();
    // A reference to a destroyed body tests false, which is how the checks below see that the old
    // bodies are gone.
    Step();
    EXPECT_FALSE(bodies[0]);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_FALSE(Tower().IsTeamWiped(hero->selfBody));
    Tower().EndTowerMode();
    Step();
    EXPECT_FALSE(next[0]);
}

TEST_F(DimensionTowerSystemTest, ASpeedBarNamesTheTeamMemberBeforeItsActionButNotTheHero)
{
    WriteSlot(0, 4, WolfTalentType::Normal);
    WriteSlot(2, 9, WolfTalentType::Archer);
    Import("00c0ffee", "<color=#FF0000>灰爪", WolfTalentType::Bone);
    const Ref<SpeedUI> bar = Node::Create("Bar")->Add<SpeedUI>();
    // Points the bar at a body and asks for its prefix directly, so no battle has to run.
    const auto prefixOf = [&](const Ref<Body>& body) {
        bar->selfBody = body;
        return bar->GetCharacterPrefix();
    };
    Tower().StartTowerMode({0, 2, -1});
    const std::vector<Ref<Body>> bodies = Tower().GetTeamBodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(prefixOf(bodies[0]), "存档3_");
    // The account name belongs to the imported record and may hold markup. It has to appear
    // escaped, or its colour tag would take effect in the bar.
    EXPECT_EQ(prefixOf(bodies[1]), RichText::Escape("<color=#FF0000>灰爪") + "_");
    EXPECT_EQ(prefixOf(hero->selfBody), "");
    Tower().EndTowerMode();
    EXPECT_EQ(prefixOf(bodies[0]), "") << "no prefix outside the tower";
}

TEST_F(DimensionTowerSystemTest, ATowerBossFloorHoldsOneBossForEveryMemberOnlyWhileTheTowerRuns)
{
    WriteSlot(0, 4, WolfTalentType::Normal);
    WriteSlot(2, 9, WolfTalentType::Archer);
    Import("00c0ffee", "灰爪", WolfTalentType::Bone);
    const Ref<MapConfig> map = Resources::Load<MapConfig>("ScriptableObjects/MapConfig/次元之塔");
    ASSERT_TRUE(map);
    // Floors count from 1 here and from 0 in the generator, so bossOf(5) passes 4. Each monster
    // tile gives its name and its number of bosses, with 0 for an ordinary monster.
    const auto bossOf = [&](int floor) {
        const auto preview =
            InfiniteMapSystem::GenerateInfinitePreview(*map, floor - 1, 7, map->tuningConfig.Get(), std::nullopt);
        std::vector<std::pair<std::string, int>> bosses;
        for (const auto& [coordinate, tile] : preview->tiles)
            if (tile->spawnType == SpawnType::Monster)
                bosses.emplace_back(tile->displayName, tile->isBoss ? tile->spawnAmount : 0);
        return bosses;
    };

    const auto alone = bossOf(5);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].second, 1);
    EXPECT_EQ(alone[0].first.find(" x"), std::string::npos) << alone[0].first;

    Tower().StartTowerMode({0, 2, -1});
    ASSERT_EQ(Tower().TeamMemberCount(), 3);
    const auto team = bossOf(5);
    ASSERT_EQ(team.size(), 1u);
    // Three members turn the single boss tile into three bosses. There is still one tile; its
    // amount and the end of its name carry the number.
    EXPECT_EQ(team[0].second, 3);
    EXPECT_TRUE(team[0].first.starts_with("Boss: ") && team[0].first.ends_with(" x3")) << team[0].first;
    for (const auto& [name, bosses] : bossOf(6))
        EXPECT_EQ(bosses, 0) << "an ordinary floor keeps its monsters: " << name;

    Tower().EndTowerMode();
    EXPECT_EQ(bossOf(5)[0].second, 1);
}

TEST_F(DimensionTowerSystemTest, TheBestFloorOnlyRisesAndIsSavedAtOnce)
{
    EXPECT_EQ(Tower().GetHighestFloor(), 0);
    Tower().TryUpdateHighestFloor(12);
    EXPECT_TRUE(WasLogged("[DimensionTower] 更新最高层数记录: 0 -> 12"));
    // The test saves nothing itself between the update and the relaunch, so the 12 read back below
    // shows that the update stored it.
    Relaunch();
    DimensionTowerSystem::AutoCreate();
    Step();
    EXPECT_EQ(Tower().GetHighestFloor(), 12);
    // Raises the stored record behind the system's back, which last set 12 itself. Trying 12 again
    // must neither lower the 15 nor log a change.
    CrossSavePrefs::SetInt(DimensionTowerSystem::PREFS_HIGHEST_FLOOR, 15);
    Tower().TryUpdateHighestFloor(12);
    EXPECT_EQ(Tower().GetHighestFloor(), 15);
    EXPECT_FALSE(WasLogged("15 -> 12"));
}

} // namespace
} // namespace ringpath::game
