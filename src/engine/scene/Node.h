#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::engine {

/// Whether a search also enters nodes that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// What a node is to physics queries.
enum class Layer { Default, Body, UI, Ground, IgnoreRays };
RINGPATH_ENUM(Layer, Default, Body, UI, Ground, IgnoreRays)

/// A named place in the scene's tree, with a transform, components and children. A template is a tree of nodes too,
/// whose components are never called.
class Node final : public Object {
public:
    /// An empty node at its parent's origin, or at the top of the current scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// Its ancestors' names and its own, joined by slashes.
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    bool IsTemplate() const { return isTemplate; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) { layer = newLayer; }

    /// Its own switch.
    bool IsActiveSelf() const { return isActiveSelf; }
    /// True when it and all its ancestors are switched on.
    bool IsActive() const { return isActive; }
    /// Components are enabled or disabled within this call.
    void SetActive(bool active);

    Ref<Node> Parent() const { return ParentPointer(); }
    Ref<Node> Root();
    /// With none, it goes to the top of the scene, or of the kept nodes if it was one of them.
    void SetParent(Ref<Node> newParent, Keep keep = Keep::World);
    bool IsSelfOrBelow(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Node> Child(int index) const;
    /// A copy of the list, so the tree may change during a loop over it.
    std::vector<Ref<Node>> Children() const;
    /// The descendant at a slash-separated path, active or not, or none.
    Ref<Node> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirstSibling() { SetSiblingIndex(0); }
    void MoveToLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// A component on a new node of its own, kept across scenes: the usual home of a service that lives for the
    /// whole process.
    template <std::derived_from<Component> T>
    static Ref<T> CreateKept(std::string name)
    {
        const Ref<Node> node = Create(std::move(name));
        node->KeepAcrossScenes();
        return node->Add<T>();
    }

    template <std::derived_from<Component> T>
    Ref<T> Add()
    {
        return static_cast<T*>(&Attach(Component::Construct<T>()));
    }

    /// The first component that is a `T`, which may be a base class or an interface, or none.
    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : components)
            if (component->Is<T>())
                return Ref<T>::FromHandle(component->GetHandle());
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAdd()
    {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Looks at this node whatever its switch, then depth first at its descendants.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const
    {
        Ref<T> found;
        VisitTree(search, [&](const Node& each) { return !(found = each.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<Ref<T>> found;
        VisitTree(search, [&](const Node& each) {
            each.Collect(found);
            return true;
        });
        return found;
    }

    /// Looks at this node, then at its ancestors.
    template <class T>
    Ref<T> GetInParents() const
    {
        for (const Node* each = this; each; each = each->parent)
            if (const Ref<T> found = each->Get<T>())
                return found;
        return nullptr;
    }

    /// Calls `visit` on this node and depth first below it until it returns false. It must not change the tree.
    template <class Visit>
    bool VisitTree(Search search, Visit&& visit) const
    {
        if (!visit(const_cast<Node&>(*this)))
            return false;
        for (const auto& child : children)
            if ((child->isActiveSelf || search == Search::IncludeInactive) && !child->VisitTree(search, visit))
                return false;
        return true;
    }

    // For the engine's hot loops, which call nothing that could change the tree.
    template <std::derived_from<Component> T>
    T* GetPointer() const
    {
        for (const auto& component : components)
            if (component->Is<T>())
                return static_cast<T*>(component.get());
        return nullptr;
    }
    Node* ParentPointer() const { return parent && parent->parent ? parent : nullptr; }
    std::span<const std::unique_ptr<Node>> ChildSpan() const { return children; }
    std::span<const std::unique_ptr<Component>> ComponentSpan() const { return components; }

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEuler() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position) { Place(localPosition, position); }
    void SetLocalRotation(Quaternion rotation) { Place(localRotation, rotation); }
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale) { Place(localScale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 Euler() const { return ToEuler(Rotation()); }
    /// The product of its own and its ancestors' scales, which ignores any skew.
    Vector3 Scale() const;
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEuler(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    const Matrix& LocalToWorld() const
    {
        if (isMatrixStale)
            RefreshMatrix();
        return localToWorld;
    }
    Vector3 PointToWorld(Vector3 point) const { return TransformPoint(LocalToWorld(), point); }
    Vector3 VectorToWorld(Vector3 vector) const { return LocalToWorld() * Vector4(vector, 0); }
    /// Gives 0 along an axis whose scale is 0.
    Vector3 PointToLocal(Vector3 point) const;

    /// From now on its local transform counts from this origin and scale, whatever its ancestors' are.
    void SetOwnSpace(Vector3 origin, float scale);
    void ClearOwnSpace();

    /// At the end of the frame, with its children. Destroying twice is harmless.
    void Destroy() { DestroyAfter(0); }
    /// At the end of the frame in which that much game time has passed.
    void DestroyAfter(float seconds);
    /// Within this call; its memory lasts until the end of the frame.
    void DestroyNow();

    /// Moves it to the top of the nodes that no scene change destroys.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const;

private:
    friend class World;
    friend class TemplateBuilder;

    explicit Node(std::string name) : name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const
    {
        for (const auto& component : components)
            if (component->Is<T>())
                found.push_back(Ref<T>::FromHandle(component->GetHandle()));
    }

    template <class T>
    void Place(T& part, const T& value)
    {
        part = value;
        if (!isMatrixStale)
            MarkMatrixStale();
    }

    Component& Attach(std::unique_ptr<Component> component);
    Node& AdoptChild(std::unique_ptr<Node> child);
    std::unique_ptr<Node> LeaveParent();
    void MoveUnder(Node& newParent, Keep keep);
    /// Sets the local transform that, under `newParent`, stands where `model` does.
    void PlaceInWorld(const Node& model, const Node& newParent);
    void Tell(void (Component::*call)());
    void TellPlaced(Keep keep);
    /// What its local transform counts from; null for the world itself.
    const Node* Space() const { return ownSpace ? ownSpace.get() : ParentPointer(); }
    void MarkMatrixStale();
    void RefreshMatrix() const;

    Vector3 localPosition;
    Vector3 localScale{1};
    Quaternion localRotation;
    /// When set, it is set on all descendants too.
    mutable bool isMatrixStale = true;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isTemplate = false;
    bool isDying = false;
    Layer layer = Layer::Default;
    /// A top node's parent is one of the world's branches, and a branch's is null.
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<Node> ownSpace;
    std::string name;
    mutable Matrix localToWorld;
};

/// A copy of a template or of a living node, as it now is, under `parent` or at the top of the scene. Listed fields
/// are copied, and references among them to anything inside the original point into the copy.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = nullptr, Keep keep = Keep::Local);

Handle InstantiateNodeOf(const Component& original, Ref<Node> parent, Keep keep);

/// Copies the component's whole node, and gives the copy of that component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Node> parent = nullptr, Keep keep = Keep::Local)
{
    return Ref<T>::FromHandle(InstantiateNodeOf(*original, parent, keep));
}

} // namespace ringpath::engine
