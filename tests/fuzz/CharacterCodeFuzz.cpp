#include "engine/core/Json.h"
#include "fuzz/FuzzOne.h"
#include "fuzz/FuzzedGame.h"
#include "game/hero/CharacterCode.h"
#include "game/hero/DimensionCharacterManager.h"
#include "game/save/CrossSavePrefs.h"
#include "sdk/ServiceSettings.h"

// A character code pasted into the import field. With an even first byte the rest is the code as pasted; with an odd
// one the rest is the record's JSON, sealed as another installation would seal it, so that the input reaches past
// the cipher. A refused code changes nothing and says why; an imported character is listed, and the list that was
// stored reads back as it was written.
namespace ringpath::fuzz {

using namespace game;

int FuzzOne(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    FuzzedGame::Get();
    DimensionCharacterManager::AutoCreate();
    DimensionCharacterManager& manager = *DimensionCharacterManager::Instance();
    manager.Characters.clear();

    const std::string_view rest = AsText(data + 1, size - 1);
    const std::string code =
        data[0] % 2 == 0
            ? std::string(rest)
            : CharacterCode::Seal(rest, sdk::ServiceSettings::Text(DimensionCharacterManager::PASSWORD_SETTING)).code;
    std::string why;
    if (!manager.ImportCharacter(code, why)) {
        Require(!why.empty() && manager.Characters.empty(), "a refused code changes nothing and says why");
        return 0;
    }
    Require(manager.Characters.size() == 1, "an imported character is listed");
    manager.GetAllPreviews();

    const std::string stored = CrossSavePrefs::GetString(DimensionCharacterManager::SAVE_KEY);
    const auto reread = FromJson<DimensionCharacterListWrapper>(stored);
    Require(reread.characters.size() == 1 && ToJson(reread) == stored, "the stored list reads back as it was written",
            stored);
    FuzzedGame::Step();
    return 0;
}

} // namespace ringpath::fuzz
