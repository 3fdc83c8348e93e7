#include "game/combat/Body.h"

#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Character.h"

namespace ringpath::game {

RINGPATH_REGISTER(Body)

Ref<Character> Body::character() const
{
    return GetNode()->Get<Character>();
}

Ref<Battle> Body::battle() const
{
    return GetNode()->Get<Battle>();
}

const std::string& Body::BodyName() const
{
    return GetNode()->Name();
}

} // namespace ringpath::game
