#pragma once

#include "engine/scene/Component.h"

namespace ringpath::engine {
class Mesh;
class MeshFilter;
class Sprite;
class SpriteRenderer;
} // namespace ringpath::engine

namespace ringpath::framework {

/// Follows a frame animation, showing its own sprite or mesh for each frame number that the animation switches to.
/// A frame beyond its own lists, or a stop, leaves it as it was.
class FrameAnimChildObject : public Component {
public:
    OptionalRef<SpriteRenderer> targetSpriteRenderer;
    std::vector<Ref<Sprite>> sourceSprite;
    OptionalRef<MeshFilter> targetMeshFilterer;
    std::vector<Ref<Mesh>> sourceMesh;

protected:
    void Follow(int current);

    RINGPATH_FIELDS(FrameAnimChildObject, Component, targetSpriteRenderer, sourceSprite, targetMeshFilterer, sourceMesh)
};

class MeshFrameAnim;
class SpriteFrameAnim;

/// Follows a `MeshFrameAnim`.
class MeshFrameAnimChildObject : public FrameAnimChildObject {
public:
    OptionalRef<MeshFrameAnim> parent;

private:
    void OnStart() override;

    RINGPATH_FIELDS(MeshFrameAnimChildObject, FrameAnimChildObject, parent)
};

/// Follows a `SpriteFrameAnim`.
class SpriteFrameAnimChildObject : public FrameAnimChildObject {
public:
    OptionalRef<SpriteFrameAnim> parent;

private:
    void OnStart() override;

    RINGPATH_FIELDS(SpriteFrameAnimChildObject, FrameAnimChildObject, parent)
};

} // namespace ringpath::framework
