/*
 * Assembles the team for the tower and answers questions about it during a run. Characters are
 * addressed by one index: from 0 up it is a save slot, below 0 an imported character held by
 * `DimensionCharacterManager`. `StartTowerMode` turns the chosen indexes into member data,
 * `GetTeamBodies` builds scene bodies from that data, and `GetTeamMemberByBody` leads back from a
 * body to its member. `_teamBodies` and `_bodyMembers` run in parallel and point into `_members`,
 * so they are emptied whenever the members change.
 */
#include "game/exploration/tower/DimensionTowerSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/base/screens/bench/EquipmentPreviewItemUI.h"
#include "game/combat/Body.h"
#include "game/hero/DimensionCharacterManager.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hero/TeamBodyFactory.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/items/HeroInventory.h"
#include "game/save/CrossSavePrefs.h"
#include "game/save/SaveManager.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(DimensionTowerSystem)

namespace {

// Nullopt means that there is no hero or no equipment to ask; a hero who wears nothing gives an
// empty list instead. Empty places are dropped, so a position in the result says nothing about the
// slot.
std::optional<InventoryData> WornEquipment(const Ref<Hero>& hero)
{
    if (!hero || !hero->equipment)
        return std::nullopt;
    InventoryData worn;
    for (const ItemPtr& item : hero->equipment->items)
        if (item)
            worn.items.push_back(item);
    return worn;
}

} // namespace

std::vector<EquipmentPreviewInfo> SaveSlotPreview::GetEquipmentPreviews() const
{
    std::vector<EquipmentPreviewInfo> previews;
    if (!equipmentData)
        return previews;
    for (const ItemPtr& item : equipmentData->items) {
        if (!item)
            continue;
        // The definition is looked at only after the references are resolved. An item that still
        // has none then has no name, slot or icon to show and is left out.
        item->ResolveReferences();
        if (!item->data)
            continue;
        EquipmentPreviewInfo& preview = previews.emplace_back();
        preview.itemName = item->data->itemName;
        preview.slotType = item->data->equipSlot;
        preview.quality = item->quality;
        preview.icon = item->data->icon;
    }
    return previews;
}

void DimensionTowerSystem::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<DimensionTowerSystem>("DimensionTowerSystem");
}

DimensionTowerSystem* DimensionTowerSystem::Instance()
{
    return ProcessSingleton<DimensionTowerSystem>::Get();
}

void DimensionTowerSystem::OnCreate()
{
    // Only the instance that wins the claim is kept across scenes.
    if (ProcessSingleton<DimensionTowerSystem>::Claim(this))
        GetNode()->KeepAcrossScenes();
}

void DimensionTowerSystem::OnDestroy()
{
    ProcessSingleton<DimensionTowerSystem>::Release(this);
    // The system owns the companions' bodies, so they go with it.
    ClearTeamBodies();
}

int DimensionTowerSystem::GetHighestFloor() const
{
    return CrossSavePrefs::GetInt(PREFS_HIGHEST_FLOOR, 0);
}

void DimensionTowerSystem::TryUpdateHighestFloor(int floor)
{
    const int record = GetHighestFloor();
    // Reaching the record again writes nothing: with a record of 12, floor 12 returns here and
    // floor 13 is stored.
    if (record >= floor)
        return;
    CrossSavePrefs::SetInt(PREFS_HIGHEST_FLOOR, floor);
    CrossSavePrefs::Save();
    Log::Info("[DimensionTower] 更新最高层数记录: {0} -> {1}", record, floor);
}

std::vector<SaveSlotPreview> DimensionTowerSystem::GetAllSlotPreviews() const
{
    std::vector<SaveSlotPreview> previews;
    previews.reserve(MaxSlotCount);
    // Empty slots are listed too, so the first `MaxSlotCount` entries stand at the position of
    // their slot index.
    for (int slot = 0; slot < MaxSlotCount; ++slot)
        previews.push_back(SaveSlotPreviewOf(slot));
    if (const DimensionCharacterManager* imported = DimensionCharacterManager::Instance())
        std::ranges::move(imported->GetAllPreviews(), std::back_inserter(previews));
    return previews;
}

// The sign of the index picks the source. A negative index that no imported character answers to
// gives a preview of level 0.
SaveSlotPreview DimensionTowerSystem::GetSlotPreview(int slotIndex) const
{
    if (slotIndex >= 0)
        return SaveSlotPreviewOf(slotIndex);
    const DimensionCharacterManager* imported = DimensionCharacterManager::Instance();
    const DimensionCharacterData* character = imported ? imported->GetBySlotIndex(slotIndex) : nullptr;
    return character ? character->Preview(slotIndex) : SaveSlotPreview{.slotIndex = slotIndex, .level = 0};
}

// The current slot is described from the running game, so unsaved progress shows; any other slot
// is described from its newest snapshot.
SaveSlotPreview DimensionTowerSystem::SaveSlotPreviewOf(int slotIndex) const
{
    const Ref<SaveManager> saves = SaveManager::Instance();
    SaveSlotPreview preview{.slotIndex = slotIndex,
                            .hasData = saves->SlotHasData(slotIndex),
                            .level = 0,
                            .isCurrentSlot = slotIndex == saves->CurrentSlotIndex()};
    // An empty slot ends here, before a snapshot is looked for.
    if (!preview.hasData)
        return preview;
    if (preview.isCurrentSlot) {
        const HeroLevelSystem* levels = HeroLevelSystem::Instance();
        const WolfTalentSystem* talents = WolfTalentSystem::Instance();
        preview.level = levels ? levels->Level : 1;
        preview.wolfTalent = talents ? talents->CurrentTalent : WolfTalentType::Normal;
        preview.equipmentData = WornEquipment(Hero::SceneHero());
        preview.lastPlayTime = "当前游戏";
        return preview;
    }
    try {
        const auto read = TeamBodyFactory::ReadNewestSnapshot(slotIndex);
        if (!read)
            return preview;
        preview.level = read->Level();
        preview.wolfTalent = read->Talent();
        preview.equipmentData = read->Equipment();
        preview.lastPlayTime = read->savedAt.ToString("yyyy-MM-dd HH:mm");
    } catch (const std::exception& error) {
        // Slots count from 0 in the code and from 1 in the messages.
        Log::Warning("[DimensionTower] 加载存档{0}预览失败: {1}", slotIndex + 1, error.what());
        preview.level = 1;
        preview.wolfTalent = WolfTalentType::Normal;
        // The slot cannot join (its member would not load), so it is offered as having no data: it can be neither
        // chosen nor hold its default talent against a companion that shares it.
        preview.hasData = false;
    }
    return preview;
}

// Nullopt stands for a character that is gone, a slot without a snapshot, or a snapshot that fails
// to load; `StartTowerMode` leaves such a member out and goes on with the rest.
std::optional<TeamMemberData> DimensionTowerSystem::LoadMember(int slotIndex) const
{
    if (slotIndex < 0) {
        const DimensionCharacterManager* imported = DimensionCharacterManager::Instance();
        const DimensionCharacterData* character = imported ? imported->GetBySlotIndex(slotIndex) : nullptr;
        if (!character)
            return std::nullopt;
        return TeamMemberData{.slotIndex = slotIndex,
                              .level = character->level,
                              .wolfTalent = character->wolfTalent,
                              .equipmentData = character->equipmentData,
                              .levelData = character->levelData,
                              .isDimensionCharacter = true,
                              .dimensionName = character->DisplayName()};
    }
    // The current slot too is read from its newest snapshot: the team is what the slots last saved.
    try {
        const auto read = TeamBodyFactory::ReadNewestSnapshot(slotIndex);
        if (!read)
            return std::nullopt;
        return TeamMemberData{.slotIndex = slotIndex,
                              .level = read->Level(),
                              .wolfTalent = read->Talent(),
                              .equipmentData = read->Equipment()};
    } catch (const std::exception& error) {
        Log::Warning("[DimensionTower] 加载存档{0}成员数据失败: {1}", slotIndex + 1, error.what());
        return std::nullopt;
    }
}

void DimensionTowerSystem::StartTowerMode(const std::vector<int>& selectedSlots)
{
    // Checked before anything is changed, so a refused call leaves a running tower mode and its
    // team as they were.
    if (selectedSlots.size() < 2) {
        Log::Warning("[DimensionTower] 需要至少选择2个存档");
        return;
    }
    _isActive = true;
    _members.clear();
    // The old bodies refer to their members by index, which would mean nothing in the new list.
    ClearTeamBodies();
    const int current = SaveManager::Instance()->CurrentSlotIndex();
    for (const int slot : selectedSlots) {
        std::optional<TeamMemberData> member = LoadMember(slot);
        if (!member)
            continue;
        // The hero already stands in the scene for this member, so `GetTeamBodies` builds no body
        // for it.
        member->isMainCharacter = slot == current;
        _members.push_back(std::move(*member));
    }
    Log::Info("[DimensionTower] 开始次元之塔模式，队伍人数: {0}", _members.size());
}

// The result refers to the system's own list: the next call, `ClearTeamBodies` and `EndTowerMode`
// all empty it and destroy its bodies, so a caller must not hold on to it past them.
const std::vector<Ref<Body>>& DimensionTowerSystem::GetTeamBodies()
{
    ClearTeamBodies();
    for (int i = 0; i < static_cast<int>(_members.size()); ++i) {
        if (_members[i].isMainCharacter)
            continue;
        const Ref<Body> body = TeamBodyFactory::CreateTeamBody(&_members[i]);
        if (!body)
            continue;
        // Both lists grow together or not at all. If member 0 is the main character, member 1
        // yields no body and member 2 does, `_teamBodies` holds one body and `_bodyMembers` holds
        // 2.
        _teamBodies.push_back(body);
        _bodyMembers.push_back(i);
    }
    return _teamBodies;
}

void DimensionTowerSystem::ClearTeamBodies()
{
    // A body can be null by now, so each is tested before its node is used.
    for (const Ref<Body>& body : _teamBodies)
        if (body)
            body->GetNode()->Destroy();
    _teamBodies.clear();
    _bodyMembers.clear();
}

std::optional<TeamMemberData> DimensionTowerSystem::GetTeamMemberByBody(const Ref<Body>& body) const
{
    if (!body || _members.empty())
        return std::nullopt;
    // The hero's body is never among `_teamBodies`, so it is matched first and answered with the
    // main character, or with nullopt when the team has none.
    if (const Ref<Hero> hero = Hero::SceneHero(); hero && hero->selfBody == body) {
        const auto main = std::ranges::find_if(_members, &TeamMemberData::isMainCharacter);
        return main == _members.end() ? std::nullopt : std::optional(*main);
    }
    // Each body remembers its own member, so a member whose body was not built shifts no name onto the next body.
    const auto found = std::ranges::find(_teamBodies, body);
    if (found == _teamBodies.end())
        return std::nullopt;
    // The body's position selects the entry of `_bodyMembers`, and that entry selects the member.
    // The caller gets a copy.
    return _members[_bodyMembers[found - _teamBodies.begin()]];
}

// A missing hero body counts as fallen, and so does a missing companion body. Without companions
// the hero alone decides, since `none_of` over an empty list is true.
bool DimensionTowerSystem::IsTeamWiped(const Ref<Body>& heroBody) const
{
    if (heroBody && heroBody->IsActiveLife())
        return false;
    return std::ranges::none_of(_teamBodies, [](const Ref<Body>& body) { return body && body->IsActiveLife(); });
}

void DimensionTowerSystem::EndTowerMode()
{
    _isActive = false;
    _members.clear();
    ClearTeamBodies();
    Log::Info("[DimensionTower] 结束次元之塔模式");
}

} // namespace ringpath::game
