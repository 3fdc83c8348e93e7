// Template lists are read from content.
#include "game/config/PrefabLib.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace ringpath::game {

RINGPATH_REGISTER(PrefabLib)

Ref<Node> PrefabLib::Find(std::string_view name) const
{
    for (const PrefabObject& entry : prefabs)
        if (entry.name == name)
            return entry.prefab;
    return nullptr;
}

} // namespace ringpath::game
