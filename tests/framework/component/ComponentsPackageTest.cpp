/*
 * Exercises a package that finds and remembers a node's components and relatives, along with
 * helpers that find interfaces and create components. The fixture adds a Torch to a new node and
 * takes its package before there is anything else to find, so each test decides what the first
 * lookup meets. A miss is tried again later, while a found collider or relative is kept, so the
 * order of adding, asking and destroying matters.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/component/ComponentEx.h"
#include "framework/component/SimpleQorBehaviour.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

class Burnable {
public:
    virtual ~Burnable() = default;
    virtual int Heat() const = 0;
};

class Torch : public QorBehaviour, public Burnable {
public:
    int Heat() const override { return 3; }

    Vector3 createdAt;

private:
    // Reading the position during creation shows whether a new node was already placed when its
    // component's OnCreate ran.
    void OnCreate() override { createdAt = GetNode()->LocalPosition(); }
};

class ComponentsPackageTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        node = Node::Create("Wolf");
        torch = node->Add<Torch>();
        package = torch->components();
    }

    Ref<Node> node;
    Ref<Torch> torch;
    Ref<ComponentsPackage> package;
};

TEST_F(ComponentsPackageTest, LooksUntilItFindsAndThenKeepsEvenWhatIsDestroyed)
{
    // A miss is not remembered: the same getter succeeds as soon as a collider exists.
    EXPECT_FALSE(package->mCapsuleCollider());
    const Ref<CapsuleCollider> first = node->Add<CapsuleCollider>();
    EXPECT_EQ(package->mCapsuleCollider(), first);
    EXPECT_EQ(package->mCollider(), first);
    EXPECT_FALSE(package->mBoxCollider());
    EXPECT_EQ(package->Get<Burnable>()->Heat(), 3);

    first->DestroyComponentNow();
    Step();
    node->Add<CapsuleCollider>();
    // The node has a live second collider by now, but the package does not look again once it has
    // found one. Code that replaces a component still gets the old reference here.
    EXPECT_EQ(torch->components()->mCapsuleCollider(), first);
}

TEST_F(ComponentsPackageTest, AComponentFoundBelowIsNotTheNodesOwn)
{
    const Ref<BoxCollider2D> below = Node::Create("Paw", node)->Add<BoxCollider2D>();
    // The child is looked up first, so that its result would show in the next line if both lookups
    // shared one stored reference.
    EXPECT_EQ(package->mChildBoxCollider2D(), below);
    EXPECT_FALSE(package->mBoxCollider2D());
}

TEST_F(ComponentsPackageTest, SetsUpOnlyTheBodyThatItAdds)
{
    const Ref<Rigidbody2D> own = node->Add<Rigidbody2D>();
    // The body is already on the node, but this query does not search for it. Only after
    // mRigidbody2D has fetched the body does the package report 2D mode, and then only while the
    // body is simulated.
    EXPECT_FALSE(package->HasRigidbody2D());
    EXPECT_FALSE(package->IsRigidBody2DMode());
    EXPECT_EQ(package->mRigidbody2D(), own);
    EXPECT_EQ(own->mass, 1);
    EXPECT_TRUE(package->IsRigidBody2DMode());
    own->simulated = false;
    EXPECT_FALSE(package->IsRigidBody2DMode());

    own->DestroyComponentNow();
    EXPECT_FALSE(package->HasRigidbody2D());
    // With the earlier body destroyed, this adds a new one and gives it mass and drag of 20, no
    // gravity and frozen rotation. The body that was merely found kept its mass of 1.
    const Ref<Rigidbody2D> added = package->TryAddRigidbody2D();
    EXPECT_TRUE(package->HasRigidbody2D());
    EXPECT_EQ(std::tuple(added->mass, added->drag, added->gravityScale, added->freezeRotation),
              std::tuple(20, 20, 0, true));

    EXPECT_FALSE(package->HasConstantForce2D());
    // Unlike the collider getters, which return an empty reference on a miss, this getter adds the
    // component to the node.
    const Ref<ConstantForce2D> force = package->mConstantForce2D();
    EXPECT_EQ(node->Get<ConstantForce2D>(), force);
    EXPECT_TRUE(package->HasConstantForce2D());
}

TEST_F(ComponentsPackageTest, KeepsTheRelativesThatItFirstFound)
{
    EXPECT_FALSE(package->parent());
    EXPECT_FALSE(package->child["view/head"]);
    // Asking for a missing child does not throw by itself; using the empty result does.
    EXPECT_THROW(package->child["view"]->mTransform(), MissingReference);

    const Ref<Node> pack = Node::Create("Pack");
    node->SetParent(pack);
    const Ref<Node> head = Node::Create("head", Node::Create("view", node));
    EXPECT_EQ(package->parent()->mTransform(), pack);
    EXPECT_EQ(package->child["view/head"]->mTransform(), head);

    node->SetParent(nullptr);
    // The path "view/head" no longer leads anywhere below the node, yet the package keeps giving
    // the head that it found there.
    head->SetParent(pack);
    EXPECT_EQ(package->parent()->mTransform(), pack);
    EXPECT_EQ(package->child["view/head"]->mTransform(), head);
}

TEST_F(ComponentsPackageTest, ACopyHasItsOwnPackageAndAPinKeepsOneReadable)
{
    node->Add<CapsuleCollider>()->height = 5;
    const Ref<Torch> copy = Instantiate(torch);
    EXPECT_EQ(copy->components()->mTransform(), copy->GetNode());

    const Pin<Torch> fallen = torch;
    node->Destroy();
    Step(2);
    // This test first asks for the collider after the node was destroyed, so the pin has to keep
    // the lookup itself working, not just a stored result.
    EXPECT_EQ(fallen->components()->mCapsuleCollider()->height, 5);
}

TEST_F(ComponentsPackageTest, AnyNodeHasOneSharedPackage)
{
    const Ref<ComponentsPackage> shared = SimpleQorBehaviourEx::Components(node);
    EXPECT_EQ(SimpleQorBehaviourEx::Components(torch), shared);
    EXPECT_NE(shared, package);
}

TEST_F(ComponentsPackageTest, WaitingForATaskEndsOnTheFrameAfterItDoes)
{
    const CompletionSource<int> source;
    const Task waiting = RunTask([&]() -> Task { co_await SimpleQorBehaviourEx::WaitForTask(source.GetTask()); });
    Step(2);
    source.SetResult(1);
    EXPECT_FALSE(waiting.IsDone());
    Step();
    EXPECT_TRUE(waiting.HasSucceeded());
}

TEST_F(ComponentsPackageTest, FindsInterfacesAndRefusesClasses)
{
    const Ref<Torch> second = node->Add<Torch>();
    EXPECT_EQ(ComponentEx::GetInterface<Burnable>(node), torch);
    EXPECT_THAT(ComponentEx::GetInterfaces<Burnable>(node), testing::ElementsAre(torch, second));

    // The node does carry a Torch, but a class is refused as a type argument: the result is empty
    // and an error is logged.
    EXPECT_FALSE(ComponentEx::GetInterface<Torch>(node));
    ExpectError("Torch: is not an actual interface!");
}

TEST_F(ComponentsPackageTest, ANewComponentIsCreatedInItsPlace)
{
    const Ref<Torch> held = ComponentEx::InstantiateMono<Torch>(node, "Torch", {1, 2, 3}, FromEuler({0, 0, 90}));
    EXPECT_EQ(held->GetNode()->Path(), "Wolf/Torch");
    EXPECT_EQ(held->createdAt, Vector3(1, 2, 3));
}

} // namespace
} // namespace ringpath
