#pragma once

#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/TickList.h"

namespace ringpath::engine {

/// Owns every node, and takes components through their life cycle.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Get() { return Store::Get<World>(); }

    /// The first such component in the scene, or else among the kept nodes.
    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly)
    {
        const Ref<T> found = Get().scene->GetInChildren<T>(search);
        return found ? found : Get().kept->GetInChildren<T>(search);
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly)
    {
        std::vector<Ref<T>> found = Get().scene->GetAllInChildren<T>(search);
        for (Ref<T> each : Get().kept->GetAllInChildren<T>(search))
            found.push_back(each);
        return found;
    }

    /// The node at a path that begins with the name of a top node, active or not.
    static Ref<Node> FindNode(std::string_view path);
    /// The nodes without a parent: the scene's, then the kept ones.
    static std::vector<Ref<Node>> TopNodes();

private:
    friend Node;
    friend Component;
    friend class Engine;
    friend class FrameLoop;
    friend class Scenes;
    friend class TemplateBuilder;
    friend Ref<Node> Instantiate(Ref<Node>, Ref<Node>, Keep);
    friend Handle InstantiateNodeOf(const Component&, Ref<Node>, Keep);

    struct Doom {
        Handle target;
        double due;
    };

    Node& SceneBranch() { return *scene; }
    Node& KeptBranch() { return *kept; }
    Node& TemplateBranch() { return *templates; }

    /// Copies the tree, and gives the copy of `wanted`, which is part of it.
    Handle Instantiate(const Node& original, const Object& wanted, Ref<Node> parent, Keep keep);
    /// Copies the template's children to the top of the scene, as one batch.
    void InstantiateScene(const Node& sceneTemplate);
    std::unique_ptr<Node> CloneTree(const Node& original, bool isParentActive, std::vector<Component*>& made);
    void CopyFields(const Node& original, const Node& copy);
    void Awaken(Component& component);
    void Awaken(std::vector<Component*> batch);

    void RefreshActivity(Node& node);
    void SpreadActivity(Node& node);
    void RefreshTicks(Component& component);
    void StartNewcomers();
    void CallAll(Tick tick) { ticks[static_cast<std::size_t>(tick)].CallAll(); }

    void DestroyAfter(const Object& target, float seconds);
    void DestroyDue();
    void DestroyNow(Component& component);
    void DestroyNow(Node& node);
    void DestroyChildrenOf(std::initializer_list<Node*> branches);
    /// Gives the last calls to everything at and below these nodes that has not had them.
    void TearDown(std::span<Node* const> roots);
    void Bury(Node& node);
    void FreeUnpinned();

    void Quit();

    // Hidden parents of the top nodes.
    std::unique_ptr<Node> scene;
    std::unique_ptr<Node> kept;
    std::unique_ptr<Node> templates;

    std::array<TickList, tickCount> ticks{TickList(Tick::Update), TickList(Tick::LateUpdate),
                                          TickList(Tick::FixedUpdate), TickList(Tick::EndOfFrame)};
    std::vector<Ref<Component>> newcomers;
    /// A stack, since switching one node may switch another.
    std::vector<Component*> switching;
    std::vector<Doom> doomed;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::unique_ptr<Node>> deadNodes;
    CloneMap twins;
};

} // namespace ringpath::engine
