/*
 * Keeps the list of imported characters and turns characters into codes and back. The list is
 * loaded on creation, and each import or deletion changes it in memory and then writes it out
 * whole. Callers address a character by a negative slot index worked out from its place in the
 * list, so a deletion shifts the characters behind it. Export gathers the scene hero, level and
 * talent into a record that CharacterCode seals; import opens a code, checks the record and
 * appends it.
 */
#include "game/hero/DimensionCharacterManager.h"

#include "engine/codec/Bytes.h"
#include "engine/codec/Cipher.h"
#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/Clipboard.h"
#include "engine/scene/Node.h"
#include "game/config/PrefabManager.h"
#include "game/hero/CharacterCode.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemInstance.h"
#include "game/save/CrossSavePrefs.h"
#include "game/startup/TapTapSDKManager.h"
#include "sdk/ServiceSettings.h"

#include <fmt/format.h>

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(DimensionCharacterManager)

namespace {

constexpr int MaxImportedLevel = 200;
/// How much of a stranger's item name an error repeats.
constexpr int MaxNameInMessage = 32;

// Sixteen bytes give 32 hex digits, of which eight are kept, so an id holds 32 random bits. Import
// compares these ids to recognise a character it already has.
std::string NewCharacterId()
{
    // The first eight digits of a fresh random 128-bit identifier.
    return ToHex(Cipher::SecureRandom(16)).substr(0, 8);
}

std::string NowText()
{
    return WallClock::Now().ToString("yyyy-MM-dd HH:mm");
}

std::string CodePassword()
{
    std::string password = sdk::ServiceSettings::Text(DimensionCharacterManager::PASSWORD_SETTING);
    // Throws instead of passing an empty password on, so no code is sealed or opened with one.
    // Export logs the error, and import also shows it in its message.
    if (password.empty())
        throw Error("角色码密码未设置");
    return password;
}

std::optional<std::string> StoreAccountName()
{
    try {
        const TapTapSDKManager* sdk = TapTapSDKManager::Instance();
        if (!sdk || !sdk->CurrentAccount() || sdk->CurrentAccount()->name.empty())
            return std::nullopt;
        return sdk->CurrentAccount()->name;
    } catch (const std::exception& error) {
        // A failure here costs the export its account name but does not stop it.
        Log::Error("[DimensionCharacter] 获取TapTap账号失败: {}", error.what());
        return std::nullopt;
    }
}

/// The level record of an export: the level and the nine picked bonuses; nothing else leaves the slot.
HeroLevelSaveData ExportedLevelData()
{
    HeroLevelSaveData data;
    const HeroLevelSystem* levels = HeroLevelSystem::Instance();
    // Without a level system the record keeps its default values, and the exported level comes
    // from them too.
    if (!levels)
        return data;
    data.level = levels->Level;
    data.bonusAttack = levels->BonusAttack;
    data.bonusDefense = levels->BonusDefense;
    data.bonusMaxHealth = levels->BonusMaxHealth;
    data.bonusAttackSpeed = levels->BonusAttackSpeed;
    data.bonusBackpackSlots = levels->BonusBackpackSlots;
    data.bonusRegen = levels->BonusRegen;
    data.bonusCritRate = levels->BonusCritRate;
    data.bonusCritDamage = levels->BonusCritDamage;
    data.bonusLuck = levels->BonusLuck;
    return data;
}

/// A code may carry only what a hero can wear: no more items than the equipment has slots, and only items that this
/// game defines; the first one that it does not is named in the error.
void RequireWearableItems(const std::optional<InventoryData>& equipment)
{
    if (!equipment)
        return;
    if (equipment->items.size() > static_cast<std::size_t>(HeroInventory::DefaultSlotCount))
        throw Error(fmt::format("装备超过{}件", HeroInventory::DefaultSlotCount));
    for (const ItemPtr& item : equipment->items) {
        // An empty entry is skipped here, though it has already counted toward the limit above.
        if (!item || PrefabManager::GetItemData(item->SavedName()))
            continue;
        const std::string& name = item->SavedName();
        // A name of length 40 is cut to 32 and gets an ellipsis; one of exactly 32 is repeated
        // whole.
        throw Error(fmt::format(
            "未知物品“{}”", Text::Length(name) > MaxNameInMessage ? Text::Left(name, MaxNameInMessage) + "…" : name));
    }
}

/// The record inside a code, made fit to store: wearable items, an id, a level within bounds and a level record.
std::optional<DimensionCharacterData> ReadCodeRecord(std::string_view json)
{
    Data data = ParseJson(Text::WithoutByteOrderMark(json));
    // A JSON list or bare value is no record. The caller turns this into its own message, while
    // errors thrown further down carry theirs.
    if (!data.IsMap())
        return std::nullopt;
    // Writers render a missing nested record as null, an empty object or an empty text: all three mean none.
    for (const char* nested : {"equipmentData", "levelData"})
        if (Data* entry = data.Find(nested);
            entry && ((entry->IsScalar() && entry->text.empty()) || (entry->IsMap() && entry->items.empty())))
            *entry = Data{.key = entry->key};
    auto record = FromData<DimensionCharacterData>(data);
    // One unfit item refuses the whole code; nothing is stripped to make the rest pass.
    RequireWearableItems(record.equipmentData);
    // An id that came with the code must stay as it is, because the duplicate check depends on it.
    if (record.id.empty())
        record.id = NewCharacterId();
    // Level 0 becomes 1 and level 999 becomes 200.
    record.level = std::clamp(record.level, 1, MaxImportedLevel);
    // Must follow the clamp: a code with level 999 and no level record gets a record of level 200.
    if (!record.levelData)
        record.levelData = HeroLevelSaveData{.level = record.level};
    return record;
}

} // namespace

std::string DimensionCharacterData::DisplayName() const
{
    return accountName.empty() ? std::string("异次元角色") : accountName;
}

// The record does not know its place in the list, so the caller supplies the index. The import
// time stands where a save slot has its last play time.
SaveSlotPreview DimensionCharacterData::Preview(int slotIndex) const
{
    return {.slotIndex = slotIndex,
            .hasData = true,
            .level = level,
            .wolfTalent = wolfTalent,
            .isCurrentSlot = false,
            .lastPlayTime = importTime,
            .equipmentData = equipmentData,
            .isDimensionCharacter = true,
            .dimensionAccountName = accountName,
            .dimensionId = id};
}

void DimensionCharacterManager::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<DimensionCharacterManager>("DimensionCharacterManager");
}

DimensionCharacterManager* DimensionCharacterManager::Instance()
{
    return ProcessSingleton<DimensionCharacterManager>::Get();
}

void DimensionCharacterManager::OnCreate()
{
    // An instance that fails the claim stops here, before it reads the list.
    if (!ProcessSingleton<DimensionCharacterManager>::Claim(this))
        return;
    GetNode()->KeepAcrossScenes();
    Load();
}

void DimensionCharacterManager::OnDestroy()
{
    ProcessSingleton<DimensionCharacterManager>::Release(this);
}

void DimensionCharacterManager::Load()
{
    try {
        Characters.clear();
        const std::string json = CrossSavePrefs::GetString(SAVE_KEY);
        if (!json.empty())
            Characters = FromJson<DimensionCharacterListWrapper>(json).characters;
        Log::Info("[DimensionCharacter] 加载完成，共 {} 个异次元角色", Characters.size());
    } catch (const std::exception& error) {
        Log::Error("[DimensionCharacter] 加载失败: {}", error.what());
        // Drops whatever was there when reading failed, so the manager starts with an empty list
        // and the exception does not leave OnCreate.
        Characters.clear();
    }
}

void DimensionCharacterManager::Save()
{
    // A failed write is logged and not passed on, so callers carry on with the list in memory as
    // they changed it.
    try {
        CrossSavePrefs::SetString(SAVE_KEY, ToJson(DimensionCharacterListWrapper{Characters}));
        CrossSavePrefs::Save();
    } catch (const std::exception& error) {
        Log::Error("[DimensionCharacter] 保存失败: {}", error.what());
    }
}

std::optional<std::string> DimensionCharacterManager::ExportCurrentCharacter()
{
    const Ref<Hero> hero = Hero::SceneHero();
    if (!hero) {
        Log::Warning("[DimensionCharacter] 无法导出：找不到当前角色");
        return std::nullopt;
    }
    try {
        DimensionCharacterData record;
        record.id = NewCharacterId();
        record.accountName = StoreAccountName().value_or("");
        record.levelData = ExportedLevelData();
        // Copied from the level record, so the two levels in the code agree.
        record.level = record.levelData->level;
        const WolfTalentSystem* talents = WolfTalentSystem::Instance();
        record.wolfTalent = talents ? talents->CurrentTalent : WolfTalentType::Normal;
        if (hero->equipment)
            record.equipmentData = hero->equipment->Export();
        // In a code this is the time of export; the importing side replaces it with its own.
        record.importTime = NowText();

        const CharacterCode::Sealed sealed = CharacterCode::Seal(ToJson(record), CodePassword());
        Log::Info("[DimensionCharacter] 导出成功: {}, Lv.{}, 原始={}字节, 压缩后={}字节", record.accountName,
                  record.level, sealed.jsonSize, sealed.packedSize);
        return sealed.code;
    } catch (const std::exception& error) {
        Log::Error("[DimensionCharacter] 导出失败: {}", error.what());
        return std::nullopt;
    }
}

// On false the message says why, and on true it is empty. The list changes after the last check,
// so a refused code leaves it untouched.
bool DimensionCharacterManager::ImportCharacter(std::string_view encryptedData, std::string& errorMsg)
{
    errorMsg.clear();
    if (Text::IsBlank(encryptedData)) {
        errorMsg = "数据为空";
        return false;
    }
    try {
        std::string json;
        // The inner try singles out text that is not valid Base64. A wrong password is a different
        // error and reaches the outer catch, as does a refused item.
        try {
            json = CharacterCode::Open(Text::Trim(encryptedData), CodePassword());
        } catch (const FormatError&) {
            errorMsg = "数据格式无效";
            return false;
        }
        std::optional<DimensionCharacterData> record = ReadCodeRecord(json);
        if (!record) {
            errorMsg = "数据格式错误";
            return false;
        }
        if (std::ranges::any_of(Characters, [&](const auto& stored) { return stored.id == record->id; })) {
            errorMsg = "该角色已导入过";
            return false;
        }
        record->importTime = NowText();
        // Appending keeps the indexes of the stored characters valid: with two in the list, the
        // new one becomes -3.
        Characters.push_back(std::move(*record));
        Save();
        // The local record has been moved from, so the log reads the stored one.
        const DimensionCharacterData& added = Characters.back();
        Log::Info("[DimensionCharacter] 导入成功: {}, Lv.{}, {}", added.DisplayName(), added.level, added.TalentName());
        return true;
    } catch (const std::exception& error) {
        errorMsg = std::string("导入失败: ") + error.what();
        Log::Error("[DimensionCharacter] {}", errorMsg);
        return false;
    }
}

// Indexes from zero up are refused, as they are not imported characters. The pointer leads into
// the vector, so an import or deletion can invalidate it.
const DimensionCharacterData* DimensionCharacterManager::GetBySlotIndex(int slotIndex) const
{
    if (slotIndex >= 0)
        return nullptr;
    // Index -1 gives position 0 and -3 gives position 2; the bounds test below then rejects places
    // past the end.
    const auto position = static_cast<std::size_t>(-1 - static_cast<long long>(slotIndex));
    return position < Characters.size() ? &Characters[position] : nullptr;
}

bool DimensionCharacterManager::DeleteBySlotIndex(int slotIndex)
{
    const DimensionCharacterData* character = GetBySlotIndex(slotIndex);
    if (!character)
        return false;
    // Copied before the erase, after which the pointer no longer leads to this character.
    const std::string name = character->DisplayName();
    // The pointer's distance from the start of the vector is the position. Once -1 is deleted, the
    // former -2 answers to -1, so previews fetched earlier must be fetched again.
    Characters.erase(Characters.begin() + (character - Characters.data()));
    Save();
    Log::Info("[DimensionCharacter] 删除成功: {}", name);
    return true;
}

bool DimensionCharacterManager::DeleteCharacter(std::string_view id)
{
    // Erases every record with this id, and writes nothing when there was none.
    if (std::erase_if(Characters, [id](const auto& character) { return character.id == id; }) == 0)
        return false;
    Save();
    Log::Info("[DimensionCharacter] 删除成功: {}", id);
    return true;
}

std::vector<SaveSlotPreview> DimensionCharacterManager::GetAllPreviews() const
{
    std::vector<SaveSlotPreview> previews;
    previews.reserve(Characters.size());
    // The inverse of GetBySlotIndex: position 0 becomes -1 and position 2 becomes -3, in list
    // order.
    for (std::size_t i = 0; i < Characters.size(); ++i)
        previews.push_back(Characters[i].Preview(-1 - static_cast<int>(i)));
    return previews;
}

void DimensionCharacterManager::CopyToClipboard(std::string_view text)
{
    // An empty text leaves the clipboard as it was.
    if (text.empty())
        return;
    Clipboard::SetText(std::string(text));
    Log::Info("[DimensionCharacter] 已复制到剪贴板");
}

std::string DimensionCharacterManager::GetFromClipboard()
{
    // Passed on untrimmed; ImportCharacter trims the text itself.
    return Clipboard::GetText();
}

} // namespace ringpath::game
