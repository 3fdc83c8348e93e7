#pragma once

#include "engine/core/Ref.h"
#include "game/hero/TeamMember.h"

#include <string>
#include <vector>

namespace ringpath::game {

class Body;

/// The tower of dimensions' mode: a team of characters from other slots climbs the tower, and the highest floor is
/// recorded across slots. It lives for the whole process.
/// TODO(#15): the system itself; until then it is absent, and creating it makes nothing.
class DimensionTowerSystem {
public:
    static constexpr const char* HighestFloorKey = "DimensionTower_HighestFloor";

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
    /// None while none lives.
    static DimensionTowerSystem* Instance() { return nullptr; }

    bool IsActive() const { return false; }
    std::vector<Ref<Body>> GetTeamBodies() const { return {}; }
    std::vector<TeamMemberData> GetTeamMembers() const { return {}; }
    int GetHighestFloor() const { return 0; }
    void TryUpdateHighestFloor(int /*floor*/) {}
    void EndTowerMode() {}
};

} // namespace ringpath::game
