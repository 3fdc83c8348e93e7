#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace ringpath::game {

class Body;
class ItemInstance;

/// The equipment that enemies wear on expeditions: what they are dressed in when made, and which pieces drop.
/// TODO(#14): the system itself; until then enemies wear nothing, and nothing drops from them.
class EnemyEquipmentSystem {
public:
    /// The worn pieces that drop from a defeated enemy, made as items; also for a body that is already destroyed but
    /// still pinned.
    static std::vector<std::shared_ptr<ItemInstance>> CollectEquipmentDrops(Ref<Body> /*body*/) { return {}; }
};

} // namespace ringpath::game
