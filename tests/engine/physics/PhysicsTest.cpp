/*
 * Checks ray casts, overlap queries and trigger contacts in 3D and 2D. Nodes are spawned from
 * YAML, so the figures also depend on how position, rotation and scale reach a collider. The query
 * tests ask Physics directly, while the contact tests step fixed frames and read what a ContactLog
 * wrote down. Expected points are worked out by hand and compared with a small tolerance.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Prints x and y alone, so that it serves two and three dimensions alike.
MATCHER_P(IsNear, expected, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(arg, expected) < 2e-3f;
}

// Writes down each contact as a stage and the other node's name. The note is made before onEnter
// runs, so it stands even if that action throws.
template <class Kind>
class ContactLog : public Component, public TriggerHandlerOf<Kind> {
public:
    std::vector<std::string> heard;
    Action onEnter;

private:
    void OnTriggerEnter(Ref<Kind> other) override
    {
        Note("enter", other);
        onEnter();
    }
    void OnTriggerStay(Ref<Kind> other) override { Note("stay", other); }
    void OnTriggerExit(Ref<Kind> other) override { Note("exit", other); }
    void Note(const std::string& stage, Ref<Kind> other)
    {
        // On exit the other collider may already be destroyed, and then there is no node left to
        // name.
        heard.push_back(stage + " " + (other ? other->GetNode()->Name() : "gone"));
    }
};

class PhysicsTest : public EngineTest {
protected:
    template <class Kind>
    std::vector<std::string> NextContacts(Ref<ContactLog<Kind>> log)
    {
        // A hair more than one fixed step, so that rounding cannot leave the frame without a
        // physics step.
        Step(1, Time::fixedStep + 1e-5f);
        return std::exchange(log->heard, {});
    }

    // The direction has length 2, which shows that distances count in world units and not in
    // multiples of the direction.
    const Ray alongX{{-10, 0, 0}, {2, 0, 0}};
};

TEST_F(PhysicsTest, RaysMeetEachShapeWhereItsNodePutsIt)
{
    struct Case {
        const char* node;
        float x;
        Vector3 normal{-1, 0, 0};
    };
    // The second box has its center at 1 * -2 = -2 and half a width of 1, so it starts at -3. The
    // sphere takes the largest scale, 2, for a radius of 5; 3 below the ray that leaves sqrt(25 -
    // 9) = 4. The upright capsule's radius grows to 0.5 * 3 = 1.5 while its height stays 4, so its
    // lower cap is centred at 1.4 - 0.5 = 0.9 and is met at -sqrt(2.25 - 0.81) = -1.2.
    for (const auto& [yaml, x, normal] : std::initializer_list<Case>{
             {"{BoxCollider: {size: [4, 1, 1]}, position: [1, 0.4, -0.3]}", -1},
             {"{BoxCollider: {center: [1, 0, 0]}, scale: [-2, 1, 1]}", -3},
             {"{BoxCollider: {size: [0, 3, 3]}, position: [500, 1, 1]}", 500},
             {"{BoxCollider: {size: [2, 9, 9]}, rotation: 60}", -2, {-0.5f, -0.866f, 0}},
             {"{SphereCollider: {radius: 2.5}, position: [0, -3, 0], scale: [1, -2, 1]}", -4, {-0.8f, 0.6f, 0}},
             {"{CapsuleCollider: {height: 4}, position: [0, 1.4, 0], scale: [1, 1, 3]}", -1.2f, {-0.8f, -0.6f, 0}},
             {"{CapsuleCollider: {height: 4}, rotation: 90}", -2},
         }) {
        SCOPED_TRACE(yaml);
        const Ref<Node> node = Spawn(yaml);
        const std::optional<RaycastHit> hit = Physics::Raycast(alongX);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, node->Get<Collider>());
        EXPECT_THAT(hit->point, IsNear(Vector3(x, 0, 0)));
        EXPECT_THAT(hit->normal, IsNear(normal));
        // The ray starts at -10, so the hit lies x + 10 away and this limit falls just short of
        // it.
        EXPECT_FALSE(Physics::Raycast(alongX, x + 9.99f));
        node->SetLocalScale(0);
        EXPECT_FALSE(Physics::Raycast(alongX));
        node->DestroyNow();
    }
}

TEST_F(PhysicsTest, RaysPassWhatTheyShouldNotMeet)
{
    // The sphere's bounding box touches the ray, but its centre is 0.57 away with a radius of 0.5.
    // The box at -10 holds the ray's start, and the one at -11 lies behind it. Spawned nodes stay,
    // so later rays pass the earlier ones too.
    for (const char* yaml :
         {"{BoxCollider: {}, position: [0, 0.51, 0]}", "{SphereCollider: {}, position: [0, 0.4, 0.4]}",
          "{BoxCollider: {}, position: [-10, 0, 0]}", "{BoxCollider: {}, position: [-11, 0, 0]}",
          "{BoxCollider: {enabled: false}}", "{BoxCollider: {}, active: false}", "{BoxCollider: {}, layer: IgnoreRays}",
          "{BoxCollider2D: {}}"}) {
        Spawn(yaml);
        EXPECT_FALSE(Physics::Raycast(alongX)) << yaml;
    }
    Spawn("{BoxCollider: {isTrigger: true}, layer: Body}");
    EXPECT_TRUE(Physics::Raycast(alongX, 20, Layer::Body));
    EXPECT_FALSE(Physics::Raycast(alongX, 20, Layer::Ground));
    EXPECT_FALSE(Physics::Raycast(alongX, 20, Layer::Body, Triggers::Ignore));
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({{-1, 0, 0}, {}}));
}

TEST_F(PhysicsTest, AFullBufferKeepsTheNearestHitsInOrder)
{
    std::vector<Ref<Collider>> made;
    for (const int x : {8, 4, 6, 0, 4, 9})
        made.push_back(Spawn(fmt::format("{{BoxCollider: {{}}, position: [{}, 0]}}", x))->Get<Collider>());
    std::array<RaycastHit, 3> hits;
    ASSERT_EQ(Physics::RaycastAll(alongX, hits), 3);
    // The nearest boxes are at 0, 4 and 4; the two at equal distance keep the order in which they
    // were made.
    EXPECT_THAT((std::array{hits[0].collider, hits[1].collider, hits[2].collider}),
                ElementsAre(made[3], made[1], made[4]));
    EXPECT_EQ(Physics::RaycastAll(alongX, {}), 0);
}

TEST_F(PhysicsTest, FlatRaysIgnoreDepthAndEnterHollows)
{
    struct Case {
        const char* collider;
        float x;
    };
    // The scale doubles x: the box is centred at 2 and starts at 1, and the circle's radius
    // becomes 5, which gives -4 as for the sphere above. The polygon is open to the left, so the
    // ray passes its corners at -4 and meets the inner edge at 1 * 2 = 2.
    for (const auto& [collider, x] : std::initializer_list<Case>{
             {"BoxCollider2D: {center: [1, 0.2]}", 1},
             {"CircleCollider2D: {radius: 2.5, center: [0, 3]}", -4},
             {"CapsuleCollider2D: {size: [3, 1]}", -3},
             {"PolygonCollider2D: {points: [[-2, 2], [3, 2], [3, -2], [-2, -2], [1, -1], [1, 1]]}", 2},
         }) {
        const Ref<Node> node = Spawn(fmt::format("{{{}, position: [0, 0, 7], scale: [2, 1, 1]}}", collider));
        std::array<RaycastHit2D, 3> hits;
        ASSERT_EQ(Physics2D::RaycastAll({-10, 0}, {1, 0}, hits), 1) << collider;
        EXPECT_THAT(hits[0].point, IsNear(Vector2(x, 0))) << collider;
        // A ray that starts inside hits nothing, not even the far side on its way out.
        EXPECT_EQ(Physics2D::RaycastAll({x + 0.1f, 0}, {1, 0}, hits), 0) << collider;
        node->DestroyNow();
    }
}

TEST_F(PhysicsTest, BoundsFollowScaleEvenWhileSwitchedOff)
{
    const Ref<Node> body = Spawn("{CapsuleCollider: {center: [0, 1, 0], height: 3}, scale: [-2, 2, 2], active: false}");
    // The height is 3 * 2 = 6 and the width 2 * 0.5 * 2 = 2; the negative scale must not turn a
    // size negative.
    EXPECT_THAT(body->Get<Collider>()->WorldBounds().Size(), IsNear(Vector3(2, 6, 2)));
    EXPECT_THAT(body->Get<Collider>()->WorldBounds().Center(), IsNear(Vector3(0, 2, 0)));
}

TEST_F(PhysicsTest, AnOverlapBoxTurns)
{
    const auto onAxis = Spawn("{SphereCollider: {isTrigger: true}, position: [3.4, 0]}")->Get<Collider>();
    const auto onDiagonal = Spawn("{BoxCollider: {}, position: [2, 2]}")->Get<Collider>();
    const auto within = Spawn("{BoxCollider: {size: 0.1}}")->Get<Collider>();
    const Vector3 half{3, 0.5f, 0.5f};
    EXPECT_THAT(Physics::OverlapBox({}, half), ElementsAre(onAxis, within));
    // Turned by 45 degrees, the long axis ends at 3 / sqrt(2), about 2.12 in x and y, inside the
    // box that spans 1.5 to 2.5.
    EXPECT_THAT(Physics::OverlapBox({}, half, FromEuler({0, 0, 45})), ElementsAre(onDiagonal, within));
    EXPECT_THAT(Physics::OverlapBox({}, half, {}, LayerMask::All(), Triggers::Ignore), ElementsAre(within));
}

TEST_F(PhysicsTest, BothSidesHearAContactBeginLastAndEnd)
{
    const Ref<Node> blast = Spawn("{name: Blast, SphereCollider: {}}");
    const Ref<Node> wolf = Spawn("{name: Wolf, CapsuleCollider: {}, layer: Body, position: [0.9, 0]}");
    const auto log = blast->Add<ContactLog<Collider>>();
    const auto wolfLog = wolf->Add<ContactLog<Collider>>();
    EXPECT_THAT(NextContacts(log), IsEmpty());

    blast->Get<Collider>()->SetTrigger(true);
    EXPECT_THAT(NextContacts(log), ElementsAre("enter Wolf"));
    EXPECT_THAT(NextContacts(log), ElementsAre("stay Wolf"));
    // The distance is now about 1.13, more than the two radii of 0.5, although the bounding boxes
    // still overlap.
    wolf->SetPosition({0.8f, 0, 0.8f});
    EXPECT_THAT(NextContacts(log), ElementsAre("exit Wolf"));
    EXPECT_THAT(wolfLog->heard, ElementsAre("enter Blast", "stay Blast", "exit Blast"));

    wolf->SetPosition({});
    Physics::SetLayersCollide(Layer::Body, Layer::Default, false);
    EXPECT_THAT(NextContacts(log), IsEmpty());
    // The layers are named in the other order, as the setting belongs to the pair.
    Physics::SetLayersCollide(Layer::Default, Layer::Body, true);
    EXPECT_THAT(NextContacts(log), ElementsAre("enter Wolf"));

    // Off and on again between two steps still ends the old contact and begins a new one.
    blast->SetActive(false);
    blast->SetActive(true);
    EXPECT_THAT(NextContacts(log), ElementsAre("exit Wolf", "enter Wolf"));
    wolf->DestroyNow();
    EXPECT_THAT(NextContacts(log), ElementsAre("exit gone"));
}

TEST_F(PhysicsTest, AHandlerMayDestroyWhatItWouldMeetNextAndFail)
{
    const auto log = Spawn("{BoxCollider2D: {isTrigger: true}}")->Add<ContactLog<Collider2D>>();
    Spawn("{name: First, CircleCollider2D: {}, position: [0, 0, 9]}");
    const Ref<Node> second = Spawn("{name: Second, BoxCollider2D: {}}");
    log->onEnter = Action(log, [second] {
        second->DestroyNow();
        throw Error("clumsy");
    });
    // Second is gone before its turn, so it is never reported. The error does not undo the contact
    // with First, which goes on as a stay.
    EXPECT_THAT(NextContacts(log), ElementsAre("enter First"));
    ExpectError("clumsy");
    EXPECT_THAT(NextContacts(log), ElementsAre("stay First"));
}

} // namespace
} // namespace ringpath
