#pragma once

#include "engine/scene/Component.h"
#include "game/hero/TeamMember.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

/// A hero exported by some player and imported here: it joins the tower's team as an other-dimension character.
/// Its fields, in this order and under these names, are the members of a character code's JSON.
struct DimensionCharacterData {
    /// Eight lower-case hexadecimal digits, new at every export.
    std::string id;
    /// The exporter's store account name; may be empty.
    std::string accountName;
    int level = 1;
    WolfTalentType wolfTalent{};
    std::optional<InventoryData> equipmentData;
    /// Local time "yyyy-MM-dd HH:mm": the export's, replaced by the import's.
    std::string importTime;
    std::optional<HeroLevelSaveData> levelData;

    RINGPATH_RECORD(DimensionCharacterData, id, accountName, level, wolfTalent, equipmentData, importTime, levelData)

    /// The account name, or "异次元角色" when it is empty.
    std::string DisplayName() const;
    std::string TalentName() const { return TalentDisplayName(wolfTalent); }
    /// The character as the team screens list it under this slot index; the preview shares its items.
    SaveSlotPreview Preview(int slotIndex) const;
};

/// The cross-slot value under `DimensionCharacterManager::SAVE_KEY`.
struct DimensionCharacterListWrapper {
    std::vector<DimensionCharacterData> characters;
    RINGPATH_RECORD(DimensionCharacterListWrapper, characters)
};

/// The account's imported characters, kept in the cross-slot store in import order, and the character codes that
/// carry a hero from one installation to another. The character at list position i has the slot index -1 - i.
/// One a process; main thread only.
class DimensionCharacterManager : public Component {
public:
    static constexpr const char* SAVE_KEY = "DimensionCharacters";
    /// The service setting that holds the code cipher's password; every installation that exchanges codes shares it.
    static constexpr const char* PASSWORD_SETTING = "character_code.password";

    /// Makes the manager on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// None until one is created.
    static DimensionCharacterManager* Instance();

    std::vector<DimensionCharacterData> Characters;

    /// The scene hero as a code, or none (logged).
    std::optional<std::string> ExportCurrentCharacter();
    /// True when a new character was stored; on false `errorMsg` says why and nothing changed.
    bool ImportCharacter(std::string_view encryptedData, std::string& errorMsg);

    /// The character of a negative slot index, or none.
    const DimensionCharacterData* GetBySlotIndex(int slotIndex) const;
    bool DeleteBySlotIndex(int slotIndex);
    /// Removes every character with this id.
    bool DeleteCharacter(std::string_view id);
    std::vector<SaveSlotPreview> GetAllPreviews() const;

    /// Ignores an empty text.
    static void CopyToClipboard(std::string_view text);
    static std::string GetFromClipboard();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Load();
    void Save();

    RINGPATH_FIELDS(DimensionCharacterManager, Component)
};

} // namespace ringpath::game
