#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/hero/TeamMember.h"

#include <optional>
#include <string>
#include <vector>

namespace ringpath::game {

class Body;

/// The tower of dimensions' mode: the hero climbs with a team of characters from other save slots and imported
/// ones. The system assembles the team on entry, builds the companions' bodies afresh for every battle, and keeps the
/// best floor ever reached in the cross-slot store. Tower mode lives in memory only; the system, once made, for the
/// whole process.
class DimensionTowerSystem : public Component {
public:
    static constexpr const char* PREFS_HIGHEST_FLOOR = "DimensionTower_HighestFloor";
    static constexpr int MaxSlotCount = 10;

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// None while none lives.
    static DimensionTowerSystem* Instance();

    bool IsActive() const { return _isActive; }

    int GetHighestFloor() const;
    /// Stores and saves at once only a floor above the record.
    void TryUpdateHighestFloor(int floor);

    /// Slots 0 to 9, then the imported characters.
    std::vector<SaveSlotPreview> GetAllSlotPreviews() const;
    SaveSlotPreview GetSlotPreview(int slotIndex) const;

    /// Needs two slots at least; the first that is the current slot becomes the main character.
    void StartTowerMode(const std::vector<int>& selectedSlots);
    /// Fresh bodies for the members other than the main character, the previous ones destroyed. The system owns them.
    const std::vector<Ref<Body>>& GetTeamBodies();
    void ClearTeamBodies();
    /// The member that a body was built for, or the main character for the hero's body.
    std::optional<TeamMemberData> GetTeamMemberByBody(const Ref<Body>& body) const;
    bool IsTeamWiped(const Ref<Body>& heroBody) const;
    void EndTowerMode();

    const std::vector<TeamMemberData>& GetTeamMembers() const { return _members; }
    int TeamMemberCount() const { return static_cast<int>(_members.size()); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    SaveSlotPreview SaveSlotPreviewOf(int slotIndex) const;
    std::optional<TeamMemberData> LoadMember(int slotIndex) const;

    bool _isActive = false;
    std::vector<TeamMemberData> _members;
    std::vector<Ref<Body>> _teamBodies;
    /// For each team body, the index of its member in `_members`.
    std::vector<int> _bodyMembers;

    RINGPATH_FIELDS(DimensionTowerSystem, Component)
};

} // namespace ringpath::game
