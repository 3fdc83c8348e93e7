/*
 * Mirrors a parent animation by listening to its frame switches and using the new frame number as
 * an index into its own sprites and meshes. The two subclasses differ only in the type of parent
 * whose event they join.
 */
#include "framework/animation/FrameAnimChildObject.h"

#include "engine/render/Sprite.h"
#include "engine/render/world/Mesh.h"
#include "engine/render/world/MeshFilter.h"
#include "engine/render/world/SpriteRenderer.h"
#include "framework/animation/MeshFrameAnim.h"
#include "framework/animation/SpriteFrameAnim.h"

namespace ringpath::framework {

RINGPATH_REGISTER(FrameAnimChildObject)
RINGPATH_REGISTER(MeshFrameAnimChildObject)
RINGPATH_REGISTER(SpriteFrameAnimChildObject)

void FrameAnimChildObject::Follow(int current)
{
    // The lower bound also covers the -1 raised by a stop. Sprites and meshes are checked
    // separately, so the lists may differ in length.
    if (targetSpriteRenderer && current >= 0 && current < std::ssize(sourceSprite))
        targetSpriteRenderer->sprite = sourceSprite[current];
    if (targetMeshFilterer && current >= 0 && current < std::ssize(sourceMesh))
        targetMeshFilterer->mesh = sourceMesh[current];
}

void MeshFrameAnimChildObject::OnStart()
{
    // The parent is read only at the start, so one assigned later is not followed.
    if (parent)
        parent->onSwitchFrame.Add(this, [this](int, int current, Ref<MeshFilter>) { Follow(current); });
}

void SpriteFrameAnimChildObject::OnStart()
{
    if (parent)
        parent->onSwitchFrame.Add(this, [this](int, int current, Ref<SpriteFrameAnim>) { Follow(current); });
}

} // namespace ringpath::framework
