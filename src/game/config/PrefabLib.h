#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace ringpath::game {

/// A named template in a `PrefabLib`.
struct PrefabObject {
    std::string name;
    Ref<Node> prefab;

    RINGPATH_RECORD(PrefabObject, name, prefab)
};

/// A named list of object templates, loaded by its path, such as the graphic effects' library.
/// TODO(#5): the other lists of the library are not declared yet; the game reads only `prefabs`.
class PrefabLib : public Asset {
public:
    std::vector<PrefabObject> prefabs;

    RINGPATH_FIELDS(PrefabLib, Asset, prefabs)
};

} // namespace ringpath::game
