/*
 * Keeps the tree of nodes: each node owns its children and components, and stores its position,
 * rotation and scale relative to a space, either its own or its parent's. World values are derived
 * through that space, and the matrix is cached until a change marks it stale. SetParent and
 * KeepAcrossScenes both go through MoveUnder, which moves ownership first and notifies components
 * afterwards. Waking, activity, destruction and copying are handed to World.
 */
#include "engine/scene/Node.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace ringpath::engine {
namespace {

// An axis with zero scale yields 0 instead of an infinity or NaN that would spread to everything
// below: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
Vector3 DivideOrZero(Vector3 vector, Vector3 by)
{
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = by[axis] != 0 ? vector[axis] / by[axis] : 0;
    return vector;
}

} // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent)
{
    Node& home = parent ? *parent : World::Get().SceneBranch();
    Node& node = home.AdoptChild(std::unique_ptr<Node>(new Node(std::move(name))));
    // Copied directly, since a node this new has no components that would need to be told.
    node.isActive = home.isActive;
    home.Tell(&Component::OnChildrenChanged);
    return &node;
}

std::string Node::Path() const
{
    return ParentPointer() ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool active)
{
    if (active == isActiveSelf)
        return;
    // A dying node only records the flag; nobody is notified any more.
    isActiveSelf = active;
    if (isDying)
        return;
    parent->Tell(&Component::OnChildrenChanged);
    World::Get().RefreshActivity(*this);
}

Ref<Node> Node::Root()
{
    return ParentPointer() ? parent->Root() : this;
}

bool Node::IsSelfOrBelow(const Node& ancestor) const
{
    return this == &ancestor || (parent && parent->IsSelfOrBelow(ancestor));
}

void Node::SetParent(Ref<Node> newParent, Keep keep)
{
    World& world = World::Get();
    // Without a new parent the node goes to the top of the branch it is already in, so a kept node
    // stays kept.
    MoveUnder(newParent ? *newParent : IsKeptAcrossScenes() ? world.KeptBranch() : world.SceneBranch(), keep);
}

void Node::KeepAcrossScenes()
{
    MoveUnder(World::Get().KeptBranch(), Keep::World);
}

bool Node::IsKeptAcrossScenes() const
{
    return IsSelfOrBelow(World::Get().KeptBranch());
}

void Node::MoveUnder(Node& newParent, Keep keep)
{
    if (isDying || &newParent == parent)
        return;
    Require(!isTemplate && !newParent.isTemplate, "a template cannot be rearranged: instantiate it");
    Require(!newParent.IsSelfOrBelow(*this), "a node cannot be put below itself");

    // Must come before the move, because the world placement is still read through the old parent.
    if (keep == Keep::World)
        PlaceInWorld(*this, newParent);
    Node& oldParent = *parent;
    newParent.AdoptChild(LeaveParent());
    // Placement comes before every other notification, so components that work out the node's
    // place are up to date when the others run. Activity is refreshed last, under the new parent.
    TellPlaced(keep);

    oldParent.Tell(&Component::OnChildrenChanged);
    newParent.Tell(&Component::OnChildrenChanged);
    Tell(&Component::OnParentChanged);
    World::Get().RefreshActivity(*this);
}

void Node::PlaceInWorld(const Node& model, const Node& newParent)
{
    // A node with a space of its own stands in the same place under any parent.
    if (model.ownSpace)
        return;
    SetLocalPosition(newParent.PointToLocal(model.Position()));
    // When the model is this node itself, the local position has already been overwritten here.
    // That does no harm, as rotation and scale do not depend on it.
    SetLocalRotation(glm::inverse(newParent.Rotation()) * model.Rotation());
    SetLocalScale(DivideOrZero(model.Scale(), newParent.Scale()));
}

void Node::SetOwnSpace(Vector3 origin, float scale)
{
    if (!ownSpace)
        ownSpace.reset(new Node("space"));
    ownSpace->SetLocalPosition(origin);
    ownSpace->SetLocalScale(scale);
    // The space is not this node's parent, so marking the space stale would not reach this node or
    // its children.
    MarkMatrixStale();
}

void Node::ClearOwnSpace()
{
    ownSpace.reset();
    MarkMatrixStale();
}

Node& Node::AdoptChild(std::unique_ptr<Node> child)
{
    child->parent = this;
    child->isTemplate = isTemplate;
    // A child that is already stale needs no walk through its subtree.
    if (!child->isMatrixStale)
        child->MarkMatrixStale();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::LeaveParent()
{
    auto& siblings = parent->children;
    const auto entry = siblings.begin() + SiblingIndex();
    // Ownership is taken out before the erase, which would otherwise destroy the node along with
    // its entry.
    std::unique_ptr<Node> self = std::move(*entry);
    siblings.erase(entry);
    parent = nullptr;
    return self;
}

void Node::Tell(void (Component::*call)())
{
    // By index, since a component may add or remove another.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i]->isCreated && !components[i]->isDying)
            components[i]->CallGuarded(call);
}

// Unlike Tell, this also reaches components that are not created yet or are dying.
void Node::TellPlaced(Keep keep)
{
    // By index, since a component may add one that it needs.
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->OnPlaced(keep);
}

Ref<Node> Node::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw Error(fmt::format("{} has no child {}", Path(), index));
    return children[index].get();
}

// A copy, so that the caller may add, move or remove children while going through it.
std::vector<Ref<Node>> Node::Children() const
{
    std::vector<Ref<Node>> copy;
    copy.reserve(children.size());
    for (const auto& child : children)
        copy.emplace_back(child.get());
    return copy;
}

Ref<Node> Node::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash))
            continue;
        // A failed branch does not end the search. For "A/B" with two children named A, the second
        // is tried when the first has no B.
        if (const Ref<Node> found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

int Node::SiblingIndex() const
{
    if (!parent)
        return 0;
    // From the back, where new nodes are.
    int index = parent->ChildCount() - 1;
    // Needs no lower bound, because a node with a parent is always found among that parent's
    // children.
    while (parent->children[index].get() != this)
        --index;
    return index;
}

void Node::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to)
        return;
    // The siblings in between shift by one and keep their order. From A B C D, moving A to index 2
    // gives B C A D, and moving D to index 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    parent->Tell(&Component::OnChildrenChanged);
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    if (IsDestroyed())
        throw MissingReference(fmt::format("a component cannot be added to {}, which has been destroyed", name));
    component->node = this;
    // Refers to the component and not to its slot, so it stays valid if OnPlaced or Awaken adds
    // more components and the vector grows. On a template the component is only stored, and
    // neither call is made.
    Component& added = *components.emplace_back(std::move(component));
    if (!isTemplate) {
        added.OnPlaced(Keep::World);
        World::Get().Awaken(added);
    }
    return added;
}

Quaternion Node::Rotation() const
{
    return Space() ? Space()->Rotation() * localRotation : localRotation;
}

// Multiplied axis by axis, leaving out any rotation in between. Below a turned and unevenly scaled
// parent, the matrix can therefore stretch differently from what this says.
Vector3 Node::Scale() const
{
    return Space() ? Space()->Scale() * localScale : localScale;
}

void Node::SetPosition(Vector3 position)
{
    SetLocalPosition(Space() ? Space()->PointToLocal(position) : position);
}

void Node::SetRotation(Quaternion rotation)
{
    SetLocalRotation(Space() ? glm::inverse(Space()->Rotation()) * rotation : rotation);
}

Vector3 Node::PointToLocal(Vector3 point) const
{
    const Vector3 inParent = Space() ? Space()->PointToLocal(point) : point;
    // Undoes position, rotation and scale in that order, the reverse of how they are applied.
    // Unrotated at x = 10 with scale 2, a point at 16 becomes (16 - 10) / 2 = 3. No matrix is
    // inverted, so a zero scale is no obstacle.
    return DivideOrZero(glm::inverse(localRotation) * (inParent - localPosition), localScale);
}

void Node::MarkMatrixStale()
{
    isMatrixStale = true;
    // A stale child is skipped because what depends on it was marked along with it. This holds
    // only while no node is refreshed ahead of the space it stands in.
    for (const auto& child : children)
        if (!child->isMatrixStale)
            child->MarkMatrixStale();
}

void Node::RefreshMatrix() const
{
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    // Scaling the columns of the rotation and putting the position in the fourth equals
    // translation * rotation * scale, without multiplying three matrices.
    const Matrix local(Vector4(turn[0] * localScale.x, 0), Vector4(turn[1] * localScale.y, 0),
                       Vector4(turn[2] * localScale.z, 0), Vector4(localPosition, 1));
    localToWorld = Space() ? Space()->LocalToWorld() * local : local;
    isMatrixStale = false;
}

void Node::DestroyAfter(float seconds)
{
    World::Get().DestroyAfter(*this, seconds);
}

void Node::DestroyNow()
{
    World::Get().DestroyNow(*this);
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent, Keep keep)
{
    return Ref<Node>::FromHandle(World::Get().Instantiate(*original, *original, parent, keep));
}

Handle InstantiateNodeOf(const Component& original, Ref<Node> parent, Keep keep)
{
    // The component's whole node is handed over. The result is an untyped handle, which a caller
    // can turn into a Ref as Instantiate does above.
    return World::Get().Instantiate(*original.GetNode(), original, parent, keep);
}

} // namespace ringpath::engine
