/*
 * Builds complete battle bodies for team members and previews from saved records, without the live
 * hero. Two sources feed it: save slots, read from their newest snapshot, and imported characters,
 * which have negative slot indexes and carry their records with them. Both become a
 * `FullSaveData`, which `CreateBodyFromSaveData` turns into a body by copying the hero template
 * and laying talent, equipment and level bonuses on it in that order. The worn items live in a
 * `TempHeroEquipment` on the body's node and go with it.
 */
#include "game/hero/TeamBodyFactory.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueFile.h"
#include "game/combat/Body.h"
#include "game/combat/BodyController.h"
#include "game/combat/Character.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/PrefabManager.h"
#include "game/effects/EnchantEffectHelper.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/hero/DimensionCharacterManager.h"
#include "game/hub/GameContent.h"
#include "game/hub/GameContext.h"
#include "game/items/HeroInventory.h"
#include "game/save/SaveManager.h"

#include <fmt/format.h>

#include <limits>

namespace ringpath::game {

RINGPATH_REGISTER(TempHeroEquipment)

namespace {

const WolfTalentData* TalentData(WolfTalentType type)
{
    WolfTalentSystem* talents = WolfTalentSystem::Instance();
    return talents ? talents->GetTalentData(type) : nullptr;
}

/// An imported character as a member to build: its equipment, level record and talent.
TeamBodyFactory::FullSaveData DimensionMemberData(int slotIndex, const std::optional<InventoryData>& equipment,
                                                  const std::optional<HeroLevelSaveData>& levelData,
                                                  WolfTalentType talent, std::string name)
{
    TeamBodyFactory::FullSaveData data{.slotIndex = slotIndex,
                                       .levelData = levelData,
                                       .talentData = WolfTalentSaveData{static_cast<int>(talent)},
                                       .isDimensionCharacter = true,
                                       .dimensionName = std::move(name)};
    // The record is filled in even without equipment; `Equipment()` then passes on its empty
    // optional, and the body gets no inventory.
    data.heroData = HeroSaveData{.equipment = equipment};
    return data;
}

/// Entries whose value passes `keep`, as "Name:{sign}{value}" joined by commas.
template <class Keep>
std::string JoinEntries(std::initializer_list<std::pair<const char*, float>> entries, Keep keep)
{
    std::string joined;
    // The comma goes in front of every kept entry but the first, so skipped entries leave no stray
    // separators.
    for (const auto& [entry, value] : entries)
        if (keep(value))
            joined += (joined.empty() ? "" : ",") + (entry + NumberText(value, ""));
    return joined;
}

} // namespace

void TempHeroEquipment::Cleanup()
{
    // The pointer is taken out of the field before clearing, so a second call, such as `OnDestroy`
    // after an explicit `Cleanup`, finds nothing left to do.
    if (const std::shared_ptr<HeroInventory> held = std::exchange(equipment, nullptr))
        held->Clear();
}

Ref<Body> TeamBodyFactory::CreateTeamBody(const TeamMemberData* member)
{
    if (!member)
        return nullptr;
    // A negative index marks an imported character, whose records are in the member itself. From 0
    // up it is a save slot to be read from disk, labelled one higher: index 0 becomes
    // "TeamMember_Slot1".
    if (member->slotIndex < 0) {
        const FullSaveData data = DimensionMemberData(member->slotIndex, member->equipmentData, member->levelData,
                                                      member->wolfTalent, member->dimensionName);
        return CreateBodyFromSaveData(data, "DimensionMember_" + member->dimensionName);
    }
    const std::optional<FullSaveData> data = LoadFullSaveData(member->slotIndex);
    return data ? CreateBodyFromSaveData(*data, fmt::format("TeamMember_Slot{}", member->slotIndex + 1)) : nullptr;
}

Ref<Body> TeamBodyFactory::CreateTeamBodyWithEquipment(const SaveSlotPreview* preview)
{
    if (!preview || !preview->hasData)
        return nullptr;
    if (preview->slotIndex >= 0) {
        const std::optional<FullSaveData> data = LoadFullSaveData(preview->slotIndex);
        return data ? CreateBodyFromSaveData(*data, fmt::format("TempPreview_Slot{}", preview->slotIndex + 1))
                    : nullptr;
    }
    // Unlike a team member, the preview is not used as the source of an imported character's
    // records; they are looked up by its negative index, and an unknown index gives no body.
    const DimensionCharacterManager* manager = DimensionCharacterManager::Instance();
    const DimensionCharacterData* character = manager ? manager->GetBySlotIndex(preview->slotIndex) : nullptr;
    if (!character)
        return nullptr;
    const FullSaveData data = DimensionMemberData(preview->slotIndex, character->equipmentData, character->levelData,
                                                  character->wolfTalent, character->DisplayName());
    return CreateBodyFromSaveData(data, "TempPreview_Dimension");
}

WolfTalentType TeamBodyFactory::FullSaveData::Talent() const
{
    return talentData ? static_cast<WolfTalentType>(talentData->currentTalentType) : WolfTalentType::Normal;
}

int TeamBodyFactory::FullSaveData::Level() const
{
    return levelData ? levelData->level : 1;
}

std::optional<InventoryData> TeamBodyFactory::FullSaveData::Equipment() const
{
    return heroData ? heroData->equipment : std::nullopt;
}

std::optional<TeamBodyFactory::FullSaveData> TeamBodyFactory::ReadNewestSnapshot(int slotIndex)
{
    const Ref<SaveManager> saves = SaveManager::Instance();
    const std::vector<Snapshot> snapshots = saves->GetSnapshots(slotIndex);
    if (snapshots.empty())
        return std::nullopt;
    // Taking the front entry relies on `GetSnapshots` listing the newest first.
    const KeyValueFile file = KeyValueFile::Load(saves->GetSlotPath(slotIndex) / snapshots.front().fileName);
    FullSaveData data{.slotIndex = slotIndex, .savedAt = snapshots.front().timestamp};
    // Each record is optional. One that is absent stays unset, and the build falls back to no
    // equipment, level 1 or the `Normal` talent.
    if (file.Has("Hero"))
        data.heroData = file.Get<HeroSaveData>("Hero");
    if (file.Has("HeroLevel"))
        data.levelData = file.Get<HeroLevelSaveData>("HeroLevel");
    if (file.Has("WolfTalent"))
        data.talentData = file.Get<WolfTalentSaveData>("WolfTalent");
    return data;
}

std::optional<TeamBodyFactory::FullSaveData> TeamBodyFactory::LoadFullSaveData(int slotIndex)
{
    // Turns a read error into a warning and an empty result, so the builders need to test only for
    // a value. A slot without snapshots gives the same empty result without passing through the
    // handler.
    try {
        return ReadNewestSnapshot(slotIndex);
    } catch (const std::exception& error) {
        Log::Warning("[TeamBodyFactory] 加载存档{}失败: {}", slotIndex + 1, error.what());
        return std::nullopt;
    }
}

Ref<Body> TeamBodyFactory::CreateBodyFromSaveData(const FullSaveData& data, std::string_view bodyName)
{
    const auto& templates = PrefabManager::bodyPrefabs();
    const auto found = templates.find(HeroTemplateName);
    const Ref<Node> original = found == templates.end() ? nullptr : found->second;
    // The template must carry both components, because the body is taken from the copy and the
    // starting stats from the original's `Character`.
    if (!original || !original->Get<Body>() || !original->Get<Character>()) {
        Log::Warning("[TeamBodyFactory] 找不到主角模板: {}", HeroTemplateName);
        return nullptr;
    }
    // Declared outside the `try` so that the handler can still reach a half-built node and destroy
    // it.
    Ref<Node> made;
    try {
        const Ref<BodyController> bodies = GameContent::Context().bodyCtrl;
        made = Instantiate(original, bodies ? bodies->bodiesParent() : nullptr, Keep::World);
        const Ref<Body> body = made->Get<Body>();

        const WolfTalentType talent = data.Talent();
        const WolfTalentData* talentData = TalentData(talent);
        const std::string talentName =
            talentData && !talentData->talentName.empty() ? talentData->talentName : std::string("普通狼");
        // Save slot index 2 without a named talent becomes "存档3_普通狼"; an imported character has
        // its own name in front instead.
        made->SetName(data.isDimensionCharacter
                          ? (data.dimensionName.empty() ? std::string("异次元") : data.dimensionName) + "_" + talentName
                          : fmt::format("存档{}_{}", data.slotIndex + 1, talentName));

        // The stats are a deep clone, so the bonuses applied below change this body and not the
        // shared template.
        body->Init(Character::PlayerCamp, original->Get<Character>()->data.DeepClone());
        const Ref<Character> character = body->character();
        ApplyTalentBonus(&character->data, talent);

        if (const std::optional<InventoryData> worn = data.Equipment()) {
            auto equipment = std::make_shared<HeroInventory>("TempEquipment", std::numeric_limits<float>::max(),
                                                             HeroInventory::DefaultSlotCount);
            equipment->BindOwner(character);
            // The talent's slot layout is set before the import, so the saved items go into the
            // slots this talent provides.
            ApplyTalentSlots(*equipment, talent);
            equipment->Import(&*worn);
            for (const ItemPtr& item : equipment->items) {
                // Entries can be empty, and the checks below read the item directly, so they are
                // skipped here.
                if (!item || !item->data)
                    continue;
                ApplyEquipmentSpecialEffects(body, item);
                if (item->HasEnchantment())
                    EnchantEffectHelper::ApplyEnchantEffects(item, character, body, nullptr);
                if (item->quality == BlueprintQuality::Mythic && item->HasMythicEffect())
                    MythicEffectHelper::ApplyMythicEffects(item, character, body, nullptr);
            }
            // The component takes over the inventory. Without it the last local reference would go
            // at the end of this block, while the body is still in use.
            made->Add<TempHeroEquipment>()->equipment = std::move(equipment);
        }
        if (data.levelData)
            ApplyLevelBonus(&character->data, &*data.levelData);
        // Health comes last because talent, equipment and level can all change the maximum;
        // filling it earlier could leave the body short of full health.
        character->data.SetHealth(character->data.MaxHealth());
        Log::Info("[TeamBodyFactory] 创建 Body: {}, 天赋={}, 等级={}", bodyName, EnumName(talent), data.Level());
        return body;
    } catch (const std::exception& error) {
        Log::Error("[TeamBodyFactory] 创建Body失败: {}, {}", bodyName, error.what());
        // The node is still null if the copying itself failed. Otherwise the partial body is
        // removed at once, and the caller gets none.
        if (made)
            made->DestroyNow();
        return nullptr;
    }
}

void TeamBodyFactory::ApplyTalentSlots(HeroInventory& equipment, WolfTalentType type)
{
    // The `Normal` talent keeps the inventory's default slots, as does a talent whose data cannot
    // be found.
    if (type == WolfTalentType::Normal)
        return;
    if (const WolfTalentData* talent = TalentData(type))
        talent->ApplySlotLayout(equipment, nullptr);
}

void TeamBodyFactory::ApplyTalentBonus(CharacterData* data, WolfTalentType type)
{
    // Missing stats, the `Normal` talent and an unknown talent all end up as null here, so one
    // check covers the three.
    const WolfTalentData* talent = data && type != WolfTalentType::Normal ? TalentData(type) : nullptr;
    if (!talent)
        return;
    // The dodge is the hero's own: the chance in percent.
    const std::string modifiers = JoinEntries({{"Attack:z", talent->attackPercent},
                                               {"Defense:z", talent->defensePercent},
                                               {"MaxHealth:z", talent->maxHealthPercent},
                                               {"AttackSpeed:z", talent->attackSpeedPercent},
                                               {"Crit:+", talent->critAdd},
                                               {"CritDamageRatio:+", talent->critDamageAdd},
                                               {"Dodge:+", talent->dodgeChance * 100}},
                                              [](float value) { return value != 0; });
    // Zero bonuses are left out of the text, so a talent that has none applies and logs nothing. A
    // dodge chance of 0.05 enters as 0.05 * 100 = 5.
    if (modifiers.empty())
        return;
    CharacterDataEx::ApplyModifiers(*data, TalentBonusKey, modifiers);
    Log::Info("[TeamBodyFactory] 应用天赋加成: {}, {}", EnumName(type), modifiers);
}

void TeamBodyFactory::ApplyLevelBonus(CharacterData* data, const HeroLevelSaveData* levelData)
{
    if (!data || !levelData)
        return;
    const std::string modifiers = HeroLevelSystem::BonusModifiers(*levelData);
    if (modifiers.empty())
        return;
    // The level bonuses go in under a key of their own, apart from the talent's.
    CharacterDataEx::ApplyModifiers(*data, LevelBonusKey, modifiers);
    Log::Info("[TeamBodyFactory] 应用等级加成: {}", modifiers);
}

void TeamBodyFactory::ApplyEquipmentSpecialEffects(Ref<Body> body, const ItemPtr& item)
{
    if (!item || !item->data)
        return;
    // Covers only the item's own effects; enchantment and mythic effects are applied separately by
    // the loop in `CreateBodyFromSaveData`. An item without such modifiers is passed over.
    const std::string modifiers = Hero::EffectModifiers(*item);
    if (!modifiers.empty())
        EquipmentEffectManager::ApplyEffects(body, nullptr, modifiers, item);
}

} // namespace ringpath::game
