/*
 * Loads the graphic effect templates, places effects through a manager's Leap and checks which
 * instance comes back, where it sits and when it ends. Each kind keeps a ring of instances whose
 * length comes from its template, so a call beyond that length takes over the oldest one.
 * LoadedManager has to run first in each test, since the manager relies on prefabs loaded
 * beforehand, and a test that replaces the library does so before that call.
 */
#include "game/presentation/effects/GraphicEffect.h"

#include "engine/async/Task.h"
#include "engine/core/Enum.h"
#include "engine/scene/Time.h"
#include "game/presentation/effects/GraphicEffectManager.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using game::GraphicEffect;
using game::GraphicEffectLeapData;
using game::GraphicEffectManager;
using game::GraphicEffectName;

class GraphicEffectTest : public EngineTest {
protected:
    Ref<GraphicEffectManager> LoadedManager()
    {
        // The task is held in a local while two frames run, so loading has its frames before a
        // manager is added.
        Task load = GraphicEffectManager::LoadPrefabs();
        Step(2);
        return Node::Create("Effects")->Add<GraphicEffectManager>();
    }
};

TEST_F(GraphicEffectTest, EveryKindHasItsOwnTemplateAndARingThatTakesOverItsOldest)
{
    const auto manager = LoadedManager();
    for (const GraphicEffectName name : EnumValues<GraphicEffectName>()) {
        const Ref<GraphicEffect> effect = manager->Leap({.name = name});
        ASSERT_TRUE(effect) << EnumName(name);
        EXPECT_EQ(effect->GetNode()->Name(), EnumName(name));
        EXPECT_GE(effect->poolMaxSize, 1);
    }

    // The length is read from the template, so the test still holds when the template's size is
    // changed.
    const int ring = GraphicEffectManager::GetPrefab(GraphicEffectName::hit_火球)->Get<GraphicEffect>()->poolMaxSize;
    std::vector<Ref<GraphicEffect>> shown;
    // Runs ring + 1 times. With a ring of 3, i goes from 0 to 3, and the fourth call should return
    // the first effect, moved to (3, 0, 0).
    for (int i = 0; i <= ring; ++i)
        shown.push_back(manager->Leap({.name = GraphicEffectName::hit_火球, .position = Vector3(i, 0, 0)}));
    EXPECT_EQ(shown[ring], shown[0]);
    EXPECT_EQ(shown[ring]->GetNode()->Position(), Vector3(ring, 0, 0));
    std::set<const GraphicEffect*> distinct;
    for (const Ref<GraphicEffect>& each : shown)
        distinct.insert(&*each);
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(ring));
}

TEST_F(GraphicEffectTest, AnEffectLastsItsGameTimeFollowsItsParentAndReturnsUnderTheRoot)
{
    const auto manager = LoadedManager();
    const Ref<Node> body = Node::Create("Body");
    body->SetPosition({3, 0, 0});
    // The position is given in world space: with the body at x = 3, the effect ends up (0, 1, 0)
    // from it, so moving the body to x = 5 carries the effect to (5, 1, 0).
    const Ref<GraphicEffect> effect =
        manager->Leap({.position = {3, 1, 0}, .localScale = Vector3(2), .lifeTime = 0.3f, .parent = body});
    EXPECT_EQ(effect->GetNode()->Parent(), body);
    EXPECT_EQ(effect->GetNode()->LocalScale(), Vector3(2));
    body->SetPosition({5, 0, 0});
    EXPECT_EQ(effect->GetNode()->Position(), Vector3(5, 1, 0));

    Time::SetScale(0.5f);
    // At half speed, 0.5 s is 0.25 s of game time, short of the 0.3 s lifetime. The next 0.2 s
    // brings it to 0.35 s, past the end.
    StepSeconds(0.5f);
    EXPECT_TRUE(effect->isLeap) << "0.25 s of game time";
    StepSeconds(0.2f);
    EXPECT_FALSE(effect->isLeap);
    EXPECT_FALSE(effect->GetNode()->IsActiveSelf());
    EXPECT_EQ(effect->GetNode()->Parent()->Name(), "Graphic Effect Root");
}

TEST_F(GraphicEffectTest, AKindMissingFromTheLibraryIsLoggedAndShowsNothingWhileTheOthersStayRight)
{
    AddContent("PrefabLibrary/GraphicEffect.yaml", R"(
asset: PrefabLib
prefabs:
  - {name: hitDefault, prefab: /PrefabLibrary/GraphicEffect/hitDefault}
  - {name: 不是特效, prefab: /PrefabLibrary/GraphicEffect/hit_连击}
  - {name: hit_箭, prefab: /PrefabLibrary/GraphicEffect/hit_箭}
)");
    const auto manager = LoadedManager();
    const std::vector<std::string> errors = TakeErrors();
    // The total depends on which kinds the library above leaves out, so a new kind in the enum can
    // change it.
    EXPECT_EQ(errors.size(), 7u);
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("hit_火球")));
    EXPECT_FALSE(manager->Leap({.name = GraphicEffectName::hit_火球}));
    // This entry comes after the misnamed one, so pairing entries with kinds by their position
    // would give the wrong template here.
    EXPECT_EQ(manager->Leap({.name = GraphicEffectName::hit_箭})->GetNode()->Name(), "hit_箭");
}

} // namespace
} // namespace ringpath
