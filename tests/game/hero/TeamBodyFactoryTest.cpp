/*
 * Builds bodies from saved slots, from records that carry their own data, and from preview
 * entries, and measures them against a plain body of the same template. A finished body must
 * combine talent, level bonus and equipment and stand at full health. A source that cannot be read
 * must yield no body and leave the others usable. The fixture writes real snapshot files, so the
 * slot tests go through loading as well as building.
 */
#include "game/hero/TeamBodyFactory.h"

#include "engine/storage/KeyValueFile.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/DataManager.h"
#include "game/hero/DimensionCharacterManager.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/WolfTalentEffectSystem.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemFixture.h"
#include "game/save/SaveManager.h"

#include <filesystem>

namespace ringpath::game {
namespace {

class TeamBodyFactoryTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The sword's definition is added before DataManager::Init so that it is there when the
        // tables are read. Its attack of 4 is the number the tests add to the plain attack.
        AddContent("configData/ItemConfig.txt", "FixSword&&装备&LeftHand&0&Attack:4&2&&10&1&0&1&0\n");
        DataManager::Init();
        WolfTalentSystem::AutoCreate();
        DimensionCharacterManager::AutoCreate();
        Step();
    }

    /// The worn items of a saved equipment inventory: the sword in the left hand, and what else is given.
    static InventoryData Worn(std::vector<ItemPtr> more = {})
    {
        // This inventory belongs to no hero; it serves to get exported data in the same form as a
        // real save.
        HeroInventory equipment("装备栏", 100, HeroInventory::DefaultSlotCount);
        EXPECT_TRUE(equipment.TryEquip(Make("FixSword")));
        for (const ItemPtr& item : more)
            equipment.TryEquip(item);
        return equipment.Export();
    }

    /// Writes the newest snapshot of a slot with the entries that are given.
    static void WriteSlot(int slot, std::optional<HeroSaveData> hero, std::optional<HeroLevelSaveData> level,
                          std::optional<WolfTalentType> talent)
    {
        KeyValueFile file;
        // An entry that is not given is left out of the file, not written with defaults. That is
        // how a test gets a save without a talent or a level.
        if (hero)
            file.Set("Hero", *hero);
        if (level)
            file.Set("HeroLevel", *level);
        if (talent)
            file.Set("WolfTalent", WolfTalentSaveData{static_cast<int>(*talent)});
        const Path folder = SaveManager::Instance()->GetSlotPath(slot);
        std::filesystem::create_directories(folder);
        file.Save(folder / "snapshot_20261229_120000.es3");
    }

    /// A plain body of the hero's template, the measure of every bonus.
    static CharacterData Plain()
    {
        // Slot index 9 is given no file, talent or equipment, so the result holds the template's
        // own values.
        const Ref<Body> body = TeamBodyFactory::CreateBodyFromSaveData({.slotIndex = 9}, "Plain");
        // The data is cloned because the body that owns it is destroyed right after.
        CharacterData data = body->character()->data.DeepClone();
        body->GetNode()->DestroyNow();
        return data;
    }

    // Null means that the body was given no equipment holder, which some tests expect; it does not
    // stand for an empty inventory.
    static std::shared_ptr<HeroInventory> EquipmentOf(const Ref<Body>& body)
    {
        const Ref<TempHeroEquipment> held = body->GetNode()->Get<TempHeroEquipment>();
        return held ? held->equipment : nullptr;
    }
};

TEST_F(TeamBodyFactoryTest, ASlotMemberWearsItsTalentLevelAndEquipmentAtFullHealth)
{
    WriteSlot(1, HeroSaveData{.equipment = Worn()},
              HeroLevelSaveData{.level = 8, .bonusAttack = 5, .bonusMaxHealth = 20}, WolfTalentType::Archer);
    const CharacterData plain = Plain();

    const TeamMemberData member{.slotIndex = 1};
    const Ref<Body> body = TeamBodyFactory::CreateTeamBody(&member);
    ASSERT_TRUE(body);
    // Slot indices count from zero, but names and log lines count from one: index 1 appears here
    // as 存档2 and in the log as TeamMember_Slot2.
    EXPECT_EQ(body->GetNode()->Name(), "存档2_射手狼");
    EXPECT_EQ(body->character()->Camp, Character::PlayerCamp);
    const CharacterData& data = body->character()->data;
    // 4 comes from the sword and 5 from the level bonus. The Archer talent has no stat modifiers,
    // so nothing else may move the attack.
    EXPECT_FLOAT_EQ(data.Attack(), plain.Attack() + 4 + 5);
    EXPECT_FLOAT_EQ(data.MaxHealth(), plain.MaxHealth() + 20);
    // Health has to be filled after the bonuses are in. Filled before them, it would stay 20 below
    // the raised maximum.
    EXPECT_FLOAT_EQ(data.Health(), data.MaxHealth());
    const auto equipment = EquipmentOf(body);
    ASSERT_TRUE(equipment);
    // The talent must act on the inventory too: it opens a second right hand and restricts it to
    // bows.
    EXPECT_TRUE(equipment->rightHand2BowOnly);
    EXPECT_TRUE(equipment->IsSlotAvailable(HeroSlotType::RightHand2));
    EXPECT_TRUE(equipment->GetEquippedItem(HeroSlotType::LeftHand));
    EXPECT_TRUE(WasLogged("[TeamBodyFactory] 应用等级加成: " +
                          HeroLevelSystem::BonusModifiers({.bonusAttack = 5, .bonusMaxHealth = 20})));
    EXPECT_TRUE(WasLogged("[TeamBodyFactory] 创建 Body: TeamMember_Slot2, 天赋=Archer, 等级=8"));

    body->GetNode()->DestroyNow();
    // The shared pointer keeps the inventory alive after its body is gone, so its contents can
    // still be read. Either a cleared list or a list of null entries counts as emptied.
    EXPECT_TRUE(equipment->items.empty() || std::ranges::all_of(equipment->items, [](auto& i) { return !i; }));
}

TEST_F(TeamBodyFactoryTest, AMissingTalentIsAPlainWolfAndADamagedSlotIsOnlyThatSlotGone)
{
    // The hero entry is present but holds no equipment, and level and talent are absent. The slot
    // still builds, under the plain wolf's name.
    WriteSlot(2, HeroSaveData{}, std::nullopt, std::nullopt);
    const Path damaged = SaveManager::Instance()->GetSlotPath(3);
    std::filesystem::create_directories(damaged);
    // The JSON breaks off in the middle of the hero entry, so the snapshot exists but cannot be
    // parsed.
    Files::Write(damaged / "snapshot_20261229_120000.es3", "{\"entries\":{\"Hero\":");

    const TeamMemberData plainWolf{.slotIndex = 2};
    const Ref<Body> body = TeamBodyFactory::CreateTeamBody(&plainWolf);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetNode()->Name(), "存档3_普通狼");
    EXPECT_FALSE(EquipmentOf(body));

    const TeamMemberData broken{.slotIndex = 3};
    EXPECT_FALSE(TeamBodyFactory::CreateTeamBody(&broken));
    // The failure is logged and turned into a null body; no exception may reach the caller, or one
    // bad slot would stop the whole team.
    EXPECT_TRUE(WasLogged("[TeamBodyFactory] 加载存档4失败: "));
    // Slot 5 was never written. It gives the same null result as a damaged slot and a null member.
    const TeamMemberData empty{.slotIndex = 5};
    EXPECT_FALSE(TeamBodyFactory::CreateTeamBody(&empty));
    EXPECT_FALSE(TeamBodyFactory::CreateTeamBody(nullptr));
    EXPECT_FALSE(TeamBodyFactory::LoadFullSaveData(5));
}

TEST_F(TeamBodyFactoryTest, AnImportedMemberBuildsFromItsOwnRecordAndSkipsUnknownItems)
{
    const CharacterData plain = Plain();
    // Without equipment: no inventory, only the level bonus.
    const TeamMemberData bare{.slotIndex = -1,
                              .levelData = HeroLevelSaveData{.bonusAttack = 2},
                              .isDimensionCharacter = true,
                              .dimensionName = "<b>灰爪</b>"};
    const Ref<Body> body = TeamBodyFactory::CreateTeamBody(&bare);
    ASSERT_TRUE(body);
    // The imported name goes into the node's name unchanged, tags included.
    EXPECT_EQ(body->GetNode()->Name(), "<b>灰爪</b>_普通狼");
    EXPECT_FALSE(EquipmentOf(body));
    EXPECT_FLOAT_EQ(body->character()->data.Attack(), plain.Attack() + 2);

    // A rune wolf has no hands or ammo and two more rune slots; an item of no definition is passed over.
    InventoryData worn = Worn();
    // The unknown item is put straight into the exported list, past TryEquip, so that the factory
    // is the one to meet it while restoring.
    worn.items.push_back(FromJson<ItemPtr>(R"({"itemName":"某个不存在的东西","quantity":1})"));
    const TeamMemberData runeWolf{
        .slotIndex = -2, .wolfTalent = WolfTalentType::Wisdom, .equipmentData = worn, .isDimensionCharacter = true};
    const Ref<Body> rune = TeamBodyFactory::CreateTeamBody(&runeWolf);
    ASSERT_TRUE(rune);
    // With no imported name in the record, the general 异次元 takes its place.
    EXPECT_EQ(rune->GetNode()->Name(), "异次元_智慧狼");
    const auto equipment = EquipmentOf(rune);
    ASSERT_TRUE(equipment);
    for (const HeroSlotType closed : {HeroSlotType::LeftHand, HeroSlotType::RightHand, HeroSlotType::Ammo})
        EXPECT_FALSE(equipment->IsSlotAvailable(closed)) << EnumName(closed);
    for (const HeroSlotType opened : {HeroSlotType::Rune3, HeroSlotType::Rune4})
        EXPECT_TRUE(equipment->IsSlotAvailable(opened)) << EnumName(opened);
    // The record does hold a sword for the left hand, but the talent has closed that slot, so it
    // must not be worn there.
    EXPECT_FALSE(equipment->GetEquippedItem(HeroSlotType::LeftHand));
    EXPECT_FLOAT_EQ(rune->character()->data.Health(), rune->character()->data.MaxHealth());

    // The talent's stats, the dodge as the hero gets it, and nothing of its battle effects.
    const TeamMemberData ghost{.slotIndex = -3, .wolfTalent = WolfTalentType::Ghost, .isDimensionCharacter = true};
    const Ref<Body> shade = TeamBodyFactory::CreateTeamBody(&ghost);
    ASSERT_TRUE(shade);
    EXPECT_FLOAT_EQ(shade->character()->data.Dodge(), plain.Dodge() + 25);
    // Ghost takes 0.4 of the maximum away, which leaves a factor of 0.6. Health must follow down
    // to the lowered maximum.
    EXPECT_FLOAT_EQ(shade->character()->data.MaxHealth(), plain.MaxHealth() * 0.6f);
    EXPECT_FLOAT_EQ(shade->character()->data.Health(), shade->character()->data.MaxHealth());
    EXPECT_FALSE(shade->GetNode()->Get<WolfTalentEffectSystem>());
}

TEST_F(TeamBodyFactoryTest, APreviewBodyComesFromTheSlotOrTheImportedCharacter)
{
    WriteSlot(0, HeroSaveData{.equipment = Worn()}, std::nullopt, WolfTalentType::Normal);
    const SaveSlotPreview slot{.slotIndex = 0, .hasData = true};
    const Ref<Body> fromSlot = TeamBodyFactory::CreateTeamBodyWithEquipment(&slot);
    ASSERT_TRUE(fromSlot);
    EXPECT_TRUE(WasLogged("创建 Body: TempPreview_Slot1"));

    // The list holds one imported character, and index -1 together with the imported mark finds
    // it.
    DimensionCharacterManager::Instance()->Characters.push_back(
        {.id = "0000abcd", .accountName = "银牙", .level = 3, .wolfTalent = WolfTalentType::Archer});
    const SaveSlotPreview imported{.slotIndex = -1, .hasData = true, .isDimensionCharacter = true};
    const Ref<Body> fromImport = TeamBodyFactory::CreateTeamBodyWithEquipment(&imported);
    ASSERT_TRUE(fromImport);
    EXPECT_EQ(fromImport->GetNode()->Name(), "银牙_射手狼");

    // A negative index without the imported mark leads to no body, although hasData is set.
    const SaveSlotPreview missing{.slotIndex = -2, .hasData = true};
    EXPECT_FALSE(TeamBodyFactory::CreateTeamBodyWithEquipment(&missing));
    // Slot 0 was written above and has already been built once, so here the unset hasData flag
    // alone is what refuses it.
    const SaveSlotPreview noData{.slotIndex = 0};
    EXPECT_FALSE(TeamBodyFactory::CreateTeamBodyWithEquipment(&noData));
}

} // namespace
} // namespace ringpath::game
