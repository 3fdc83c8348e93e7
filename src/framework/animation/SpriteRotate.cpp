#include "framework/animation/SpriteRotate.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace ringpath::framework {

RINGPATH_REGISTER(SpriteRotate)
RINGPATH_REGISTER(SpritePrefab)

void SpriteRotate::OnUpdate()
{
    const Ref<Node> node = GetNode();
    // The forward axis, read as Euler degrees in the node's own space: a spin about z while it points along z.
    const Vector3 turn = node->Forward() * (rotateSpeed * 100 * Time::Delta());
    node->SetLocalRotation(node->LocalRotation() * FromEuler(turn));
}

} // namespace ringpath::framework
