/*
 * Copies node trees, wakes, starts and switches their components, and destroys them in stages.
 * Instantiate and InstantiateScene build the whole copy with CloneTree and CopyFields before
 * Awaken makes the first OnCreate call. Activity is spread over the tree first and told to
 * components afterwards, and RefreshTicks then sorts a component into the newcomers or the tick
 * lists. Destruction gives the last calls, marks objects destroyed and moves them to the dead
 * lists, from which FreeUnpinned releases them once no pin holds them. Component calls may
 * re-enter this class, so its loops work on batches, by index, or until nothing new turns up.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <ranges>

namespace ringpath::engine {

World::World() : scene(new Node("scene")), kept(new Node("kept")), templates(new Node("templates"))
{
    // SpreadActivity gives a node without a parent no activity, so these two roots are switched on
    // by hand. The activity of the nodes below derives from them.
    scene->isActive = true;
    kept->isActive = true;
    templates->isTemplate = true;
}

World::~World()
{
    FreeUnpinned();
    for (const auto& node : deadNodes)
        Log::Error("{} is still pinned at shutdown: do pins form a cycle?", node->Name());
}

Ref<Node> World::FindNode(std::string_view path)
{
    const Ref<Node> found = Get().scene->Find(path);
    return found ? found : Get().kept->Find(path);
}

std::vector<Ref<Node>> World::TopNodes()
{
    std::vector<Ref<Node>> nodes = Get().scene->Children();
    for (const auto& node : Get().kept->children)
        nodes.emplace_back(node.get());
    return nodes;
}

Handle World::Instantiate(const Node& original, const Object& wanted, Ref<Node> parent, Keep keep)
{
    if (wanted.IsDestroyed())
        throw MissingReference(fmt::format("{} has been destroyed, and cannot be copied", original.Name()));
    Node& home = parent ? *parent : *scene;
    Require(!home.isTemplate, "a copy cannot be put into a template");

    std::vector<Component*> made;
    made.reserve(32);
    // The copy is not attached yet, so CloneTree is told the activity of its future parent. Under
    // an inactive home the flags come out false even where isActiveSelf is true.
    std::unique_ptr<Node> copy = CloneTree(original, home.isActive, made);
    CopyFields(original, *copy);
    // `wanted` may be the root, a node below it or a component, and the map finds its twin in each
    // case. This must precede Clear, and Clear must precede the component calls below, since a
    // nested Instantiate fills the same map.
    const Handle result = twins.Remap(wanted.GetHandle());
    twins.Clear();

    Node& node = home.AdoptChild(std::move(copy));
    if (keep == Keep::World)
        node.PlaceInWorld(original, home);
    // Only the root of the copy was moved in the world. Nodes below it keep their place relative
    // to their parent, so their components are told Local.
    for (Component* component : made)
        component->OnPlaced(component->node == &node ? keep : Keep::Local);
    home.Tell(&Component::OnChildrenChanged);
    Awaken(std::move(made));
    return result;
}

void World::InstantiateScene(const Node& sceneTemplate)
{
    std::vector<Component*> made;
    // This root merely carries the children over to the scene. Passing true gives them the flags
    // they need there, as the scene branch is active.
    const std::unique_ptr<Node> copy = CloneTree(sceneTemplate, true, made);
    CopyFields(sceneTemplate, *copy);
    twins.Clear();
    for (auto& child : copy->children)
        scene->AdoptChild(std::move(child));
    for (Component* component : made)
        component->OnPlaced(Keep::Local);
    Awaken(std::move(made));
}

// Builds the tree without its fields and records the twin of each node and component. `made`
// receives a node's components before those of its children, and Awaken keeps that order among
// equal execution orders.
std::unique_ptr<Node> World::CloneTree(const Node& original, bool isParentActive, std::vector<Component*>& made)
{
    std::unique_ptr<Node> copy(new Node(original.name));
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    copy->layer = original.layer;
    copy->isActiveSelf = original.isActiveSelf;
    copy->isActive = isParentActive && original.isActiveSelf;
    twins.Add(original.GetHandle(), copy->GetHandle());

    copy->components.reserve(original.components.size());
    for (const auto& component : original.components) {
        Component& twin = *copy->components.emplace_back(component->kind->create());
        twin.node = copy.get();
        twin.isEnabled = component->isEnabled;
        twins.Add(component->GetHandle(), twin.GetHandle());
        made.push_back(&twin);
    }

    copy->children.reserve(original.children.size());
    for (const auto& child : original.children)
        copy->AdoptChild(CloneTree(*child, copy->isActive, made));
    return copy;
}

// Pairs both trees by index, so it relies on CloneTree having kept the order of components and
// children. It runs after the whole tree is cloned, because a field may refer to a node that comes
// later in it.
void World::CopyFields(const Node& original, const Node& copy)
{
    for (std::size_t i = 0; i < original.components.size(); ++i) {
        const Component& from = *original.components[i];
        from.Type().Copy(static_cast<const Object*>(&from), static_cast<Object*>(copy.components[i].get()), twins);
    }
    for (std::size_t i = 0; i < original.children.size(); ++i)
        CopyFields(*original.children[i], *copy.children[i]);
}

void World::Awaken(Component& component)
{
    Awaken(std::vector{&component});
}

// Works in two passes, so that OnCreate has been called throughout the batch before the first
// component is switched on.
void World::Awaken(std::vector<Component*> batch)
{
    if (!std::ranges::is_sorted(batch, {}, &Component::ExecutionOrder))
        std::ranges::stable_sort(batch, {}, &Component::ExecutionOrder);
    for (Component* component : batch) {
        // An OnCreate earlier in the batch may have destroyed this component. The pointer still
        // holds, since DestroyNow moves it to a dead list instead of freeing it.
        if (component->isDying)
            continue;
        component->isCreated = true;
        component->isBeingCreated = true;
        component->CallGuarded(&Component::OnCreate);
    }
    for (Component* component : batch) {
        component->isBeingCreated = false;
        component->RefreshActivity();
    }
}

void World::RefreshActivity(Node& node)
{
    // Every flag is true to the tree before the first component hears of it.
    const std::size_t first = switching.size();
    SpreadActivity(node);
    // A nested call pushes above `end` and trims back to its own start. With three entries here,
    // it begins at 3 and leaves 3 behind. Indexing is needed because its pushes may reallocate the
    // vector.
    for (std::size_t i = first, end = switching.size(); i < end; ++i)
        switching[i]->RefreshActivity();
    switching.resize(first);
}

void World::SpreadActivity(Node& node)
{
    const bool isActive = node.isActiveSelf && node.parent && node.parent->isActive;
    // Flags below depend on this one and on their own isActiveSelf, so an unchanged node ends the
    // descent.
    if (isActive == node.isActive)
        return;
    node.isActive = isActive;
    for (const auto& component : node.components)
        switching.push_back(component.get());
    for (const auto& child : node.children)
        SpreadActivity(*child);
}

// An active component that has not started waits among the newcomers and stays out of the tick
// lists. Switching it off and on may queue it twice, which StartNewcomers tolerates.
void World::RefreshTicks(Component& component)
{
    if (component.isActive && !component.isStarted)
        newcomers.emplace_back(&component);
    for (TickList& list : ticks)
        list.SetMember(component, component.isActive && component.isStarted);
}

void World::StartNewcomers()
{
    // Starting one may bring more, who start in the same pass.
    while (!newcomers.empty()) {
        std::vector<Component*> batch;
        for (Ref<Component> newcomer : newcomers)
            if (newcomer)
                batch.push_back(newcomer.Get());
        // Emptied before the OnStart calls, so that whatever they queue is left for the next round
        // of the loop.
        newcomers.clear();
        std::ranges::stable_sort(batch, {}, &Component::ExecutionOrder);

        for (Component* component : batch) {
            // The exchange runs only for active components. It drops duplicates, while an inactive
            // one stays unstarted and can be queued again later.
            if (!component->isActive || std::exchange(component->isStarted, true))
                continue;
            RefreshTicks(*component);
            component->CallGuarded(&Component::OnStart);
        }
    }
}

void World::DestroyAfter(const Object& target, float seconds)
{
    doomed.push_back({target.GetHandle(), Time::DueAfter(Time::PreciseNow(), seconds)});
}

void World::DestroyDue()
{
    // By index, since a last call may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].due > Time::PreciseNow())
            continue;
        // The handle is emptied before the last calls, so the entry is spent whatever they do. If
        // the target is already gone, both casts give null and nothing happens.
        Object* target = std::exchange(doomed[i].target, {}).Living();
        Guarded(target, [&] {
            if (auto* node = dynamic_cast<Node*>(target))
                DestroyNow(*node);
            else if (auto* component = dynamic_cast<Component*>(target))
                DestroyNow(*component);
        });
    }
    // Erasing waits until the loop is over, as it would shift the indices. It also drops entries
    // whose target died before its time.
    std::erase_if(doomed, [](const Doom& doom) { return !doom.target.Living(); });
}

void World::DestroyNow(Component& component)
{
    Require(!component.node->isTemplate, "a template cannot be destroyed");
    // Set before the calls below, so an OnDestroy that destroys its own component again returns
    // here.
    if (std::exchange(component.isDying, true))
        return;
    component.RefreshActivity();
    if (component.isCreated)
        component.CallGuarded(&Component::OnDestroy);
    component.MarkDestroyed();

    auto& siblings = component.node->components;
    // Looked up after OnDestroy, which may have added or removed siblings.
    const auto entry = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    deadComponents.push_back(std::move(*entry));
    siblings.erase(entry);
}

void World::DestroyNow(Node& node)
{
    Require(!node.isTemplate, "a template cannot be destroyed");
    if (node.isDying)
        return;
    TearDown(std::array{&node});
    // A last call may have destroyed an ancestor, and this node with it.
    if (Node* parent = node.parent) {
        Bury(node);
        parent->Tell(&Component::OnChildrenChanged);
    }
}

void World::DestroyChildrenOf(std::initializer_list<Node*> branches)
{
    // A last call may make new top nodes.
    while (true) {
        std::vector<Node*> roots;
        for (Node* branch : branches)
            for (const auto& child : branch->children)
                roots.push_back(child.get());
        if (roots.empty())
            return;
        TearDown(roots);
        // All roots had their last calls before the first is buried, so those calls still find the
        // branches whole. They are marked dying by then, so a nested DestroyNow leaves them in
        // place for this loop.
        for (Node* root : roots | std::views::reverse)
            Bury(*root);
    }
}

void World::TearDown(std::span<Node* const> roots)
{
    // A last call may add to what is being destroyed.
    while (true) {
        std::vector<Component*> batch;
        for (Node* root : roots)
            root->VisitTree(Search::IncludeInactive, [&](Node& node) {
                node.isDying = true;
                // The exchange lets a component into a batch once at most, which is what ends the
                // outer loop. One that was never created is marked too, but gets no OnDestroy.
                for (const auto& component : node.components)
                    if (!std::exchange(component->isDying, true) && component->isCreated)
                        batch.push_back(component.get());
                return true;
            });
        if (batch.empty())
            return;
        for (Component* component : batch)
            component->RefreshActivity();
        for (Component* component : batch)
            component->CallGuarded(&Component::OnDestroy);
    }
}

void World::Bury(Node& node)
{
    // Each node lies alone, so that a pin keeps no more than one, and remembers where in the world it stood.
    while (!node.children.empty())
        Bury(*node.children.back());
    // Must come before LeaveParent, while the ancestors that determine the world position are
    // still attached.
    node.PlaceInWorld(node, *scene);
    node.isActive = false;
    node.MarkDestroyed();
    for (const auto& component : node.components)
        component->MarkDestroyed();
    deadNodes.push_back(node.LeaveParent());
}

void World::FreeUnpinned()
{
    // Freeing one may unpin another.
    std::size_t freed = 0;
    do {
        // A dead node may hold the last pin on a dead component. The component then survives this
        // line, and goes in the next round after the node is freed. Pins in a circle survive every
        // round.
        freed = std::erase_if(deadComponents, [](const auto& component) { return !component->IsPinned(); });
        freed += std::erase_if(deadNodes, [](const auto& node) { return !node->IsPinned(); });
    } while (freed > 0);
}

void World::Quit()
{
    // The list is fixed before the first call, so a component destroyed by an earlier OnQuit is
    // skipped through its Ref.
    for (Ref<Component> component : FindAll<Component>(Search::IncludeInactive))
        if (component)
            component->CallGuarded(&Component::OnQuit);
}

} // namespace ringpath::engine
