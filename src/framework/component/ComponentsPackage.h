#pragma once

#include "engine/core/Ordered.h"
#include "framework/component/ComponentCache.h"

namespace ringpath::engine {
class Animator;
class AudioSource;
class BoxCollider;
class BoxCollider2D;
class Button;
class Camera;
class Canvas;
class CanvasScaler;
class CapsuleCollider;
class CapsuleCollider2D;
class CircleCollider2D;
class Collider;
class Collider2D;
class ConstantForce;
class ConstantForce2D;
class Image;
class Label;
class LineRenderer;
class MeshFilter;
class MeshRenderer;
class Outline;
class ParticleSystem;
class PolygonCollider2D;
class RectTransform;
class Rigidbody;
class Rigidbody2D;
class ScrollRect;
class Shadow;
class SphereCollider;
class SpriteRenderer;
class TextMesh;
class TrailRenderer;
} // namespace ringpath::engine

namespace ringpath::framework {

class ComponentsPackage;

/// The packages of one node's descendants, by path.
class ComponentsPackageChild {
public:
    explicit ComponentsPackageChild(const ComponentsPackage& source) : source(source) {}

    /// None while there is no such descendant. Once one is found, the path stands for it wherever it goes.
    Ref<ComponentsPackage> operator[](std::string_view path);

private:
    const ComponentsPackage& source;
    OrderedMap<std::string, std::unique_ptr<ComponentsPackage>> packages;
};

/// A node's component cache, with names for the engine's kinds, and the packages of its parent and its descendants.
class ComponentsPackage final : public Object, public ComponentCache {
public:
    static std::unique_ptr<ComponentsPackage> CreateComponentsPackage(Ref<Node> target);

    /// None while the node has no parent. It is this package's own, and stays that of the first parent found.
    Ref<ComponentsPackage> parent();
    ComponentsPackageChild child{*this};

    Ref<Node> mTransform() const { return GetNode(); }

// A template, so that only a file that calls a getter needs that kind's header.
#define RINGPATH_GETTER(name, lookUp, Kind)                                                                            \
    template <class T = Kind>                                                                                          \
    Ref<T> name()                                                                                                      \
    {                                                                                                                  \
        return lookUp<T>();                                                                                            \
    }
    RINGPATH_GETTER(mCollider, Get, Collider)
    RINGPATH_GETTER(mBoxCollider, Get, BoxCollider)
    RINGPATH_GETTER(mSphereCollider, Get, SphereCollider)
    RINGPATH_GETTER(mCapsuleCollider, Get, CapsuleCollider)
    RINGPATH_GETTER(mRigidbody, Get, Rigidbody)
    RINGPATH_GETTER(mConstantForce, Get, ConstantForce)
    RINGPATH_GETTER(mCollider2D, Get, Collider2D)
    RINGPATH_GETTER(mBoxCollider2D, Get, BoxCollider2D)
    RINGPATH_GETTER(mCircleCollider2D, Get, CircleCollider2D)
    RINGPATH_GETTER(mCapsuleCollider2D, Get, CapsuleCollider2D)
    RINGPATH_GETTER(mPolygonCollider2D, Get, PolygonCollider2D)
    RINGPATH_GETTER(mChildBoxCollider2D, GetInChildren, BoxCollider2D)
    RINGPATH_GETTER(mChildCircleCollider2D, GetInChildren, CircleCollider2D)

    RINGPATH_GETTER(mCamera, Get, Camera)
    RINGPATH_GETTER(mSpriteRenderer, Get, SpriteRenderer)
    RINGPATH_GETTER(mMeshFilter, Get, MeshFilter)
    RINGPATH_GETTER(mMeshRenderer, Get, MeshRenderer)
    RINGPATH_GETTER(mLineRenderer, Get, LineRenderer)
    RINGPATH_GETTER(mTrailRenderer, Get, TrailRenderer)
    RINGPATH_GETTER(mTextMesh, Get, TextMesh)
    RINGPATH_GETTER(mParticleSystem, Get, ParticleSystem)
    RINGPATH_GETTER(mParticleSystemRenderer, Get, ParticleSystem)
    RINGPATH_GETTER(mAnimator, Get, Animator)
    RINGPATH_GETTER(mAudioSource, Get, AudioSource)

    RINGPATH_GETTER(mCanvas, Get, Canvas)
    RINGPATH_GETTER(mCanvasScaler, Get, CanvasScaler)
    RINGPATH_GETTER(mRectTransform, Get, RectTransform)
    RINGPATH_GETTER(mImage, Get, Image)
    RINGPATH_GETTER(mText, Get, Label)
    RINGPATH_GETTER(mRenderedText, Get, Label)
    RINGPATH_GETTER(mButton, Get, Button)
    RINGPATH_GETTER(mScrollRect, Get, ScrollRect)
    RINGPATH_GETTER(mOutline, Get, Outline)
    RINGPATH_GETTER(mShadow, Get, Shadow)
#undef RINGPATH_GETTER

    /// Adds one if need be.
    Ref<ConstantForce2D> mConstantForce2D();
    /// Adds one if need be: heavy, damped, upright and without gravity.
    Ref<Rigidbody2D> mRigidbody2D();
    Ref<Rigidbody2D> TryAddRigidbody2D() { return mRigidbody2D(); }

    // These tell what is remembered and still exists; they neither look nor add.
    bool HasConstantForce2D() const { return static_cast<bool>(Peek<ConstantForce2D>()); }
    bool HasRigidbody2D() const { return static_cast<bool>(Peek<Rigidbody2D>()); }
    bool IsRigidBody2DMode() const;

private:
    explicit ComponentsPackage(Ref<Node> target) : ComponentCache(target) {}

    std::unique_ptr<ComponentsPackage> parentPackage;
};

/// Another name for the maker of packages.
using ComponentsPackageEx = ComponentsPackage;

} // namespace ringpath::framework
