/*
 * Builds names for the team screens from the most specific source there is, falling back to a
 * fixed word, a slot number or the enumerator's name.
 */
#include "game/hero/TeamMember.h"

#include "engine/core/Enum.h"
#include "game/hero/WolfTalentSystem.h"

#include <fmt/format.h>

namespace ringpath::game {

std::string TalentDisplayName(WolfTalentType type)
{
    // No talent system, no library entry and an empty name all end at the enumerator's name.
    if (WolfTalentSystem* talents = WolfTalentSystem::Instance())
        if (const WolfTalentData* talent = talents->GetTalentData(type); talent && !talent->talentName.empty())
            return talent->talentName;
    return EnumName(type);
}

std::string TeamMemberData::DisplayName() const
{
    if (isMainCharacter)
        return "主角";
    if (isDimensionCharacter)
        return dimensionName.empty() ? std::string("异次元") : dimensionName;
    // Slots count from 0 but are shown from 1, so slot 0 reads "存档1".
    return fmt::format("存档{}", slotIndex + 1);
}

std::string SaveSlotPreview::DisplayName() const
{
    if (isDimensionCharacter)
        return dimensionAccountName.empty() ? std::string("异次元角色") : dimensionAccountName;
    if (isCurrentSlot)
        return "当前角色";
    return fmt::format("存档 {}", slotIndex + 1);
}

} // namespace ringpath::game
