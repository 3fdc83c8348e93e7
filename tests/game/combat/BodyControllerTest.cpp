/*
 * Checks how bodies are made by name through the GameContent hook that the BodyController
 * provides. SetUp adds a template without a Body, loads the prefabs and spawns the controller;
 * Create then goes through the hook, as other game code would. The tests cover the independence of
 * the copies, names that give nothing, and the state of the hook after the controller is
 * destroyed.
 */
#include "game/combat/BodyController.h"

#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/PrefabManager.h"
#include "game/hub/GameContent.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class BodyControllerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AddContent("Body/Fixture空壳.yaml", "Character: {}");
        const Task loading = PrefabManager::LoadPrefabs();
        controller = Spawn("{name: Bodies, position: [2, 0, 0], BodyController: {}}")->Get<BodyController>();
    }

    static Ref<Body> Create(const std::string& name, int camp)
    {
        // The name and camp travel in one argument object, and the hook needs a live controller to
        // answer it.
        return GameContent::Run(GameContent::bodyContent().CreateBody, CreateBodyArgs{name, camp});
    }

    Ref<BodyController> controller;
};

TEST_F(BodyControllerTest, EachBodyIsItsOwnCopyOfTheTemplate)
{
    EXPECT_EQ(GameContent::Context().bodyCtrl, controller);
    const Ref<Body> first = Create("岩牙", Character::PlayerCamp);
    const Ref<Body> second = Create("岩牙", Character::EnemyCamp);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->BodyName(), "岩牙");
    EXPECT_EQ(first->GetNode()->Parent(), controller->bodiesParent());
    EXPECT_EQ(first->GetNode()->LocalScale(), Vector3(Body::SceneScaleNormal));
    EXPECT_EQ(first->Camp(), Character::PlayerCamp);
    EXPECT_EQ(second->Camp(), Character::EnemyCamp);
    EXPECT_TRUE(first->IsActiveLife());

    const float full = first->MaxHealth();
    EXPECT_GT(full, 0);
    EXPECT_EQ(first->CurrentHealth(), full);
    first->character()->SetHealth(full / 2);
    // Health and attack are changed on the first body alone. The second body and the template must
    // still agree on Attack, which they would not if the copies shared their attribute sets.
    first->character()->data.attributes.Get(PropertyType::Attack)->Add("talent", Vector2(5, 0));
    EXPECT_EQ(second->CurrentHealth(), full);
    const Ref<Node> original = PrefabManager::bodyPrefabs().at("岩牙");
    EXPECT_EQ(original->Get<Character>()->data.Get(PropertyType::Attack),
              second->character()->data.Get(PropertyType::Attack));
    EXPECT_NE(first->character()->data.Get(PropertyType::Attack), second->character()->data.Get(PropertyType::Attack));
}

TEST_F(BodyControllerTest, AnUnknownNameIsWarnedAboutAndMakesNothing)
{
    EXPECT_EQ(Create("无名兽", Character::EnemyCamp), nullptr);
    EXPECT_TRUE(WasLogged("[BodyController] 未找到BodyName: 无名兽"));
    // Proves that the template was loaded, so the null below comes from its missing Body component
    // and not from a missing entry.
    ASSERT_TRUE(PrefabManager::bodyPrefabs().contains("Fixture空壳"));
    EXPECT_EQ(Create("Fixture空壳", Character::EnemyCamp), nullptr) << "a template that is no body";
    EXPECT_TRUE(WasLogged("[BodyController] 未找到BodyName: Fixture空壳"));
    // No half-made copy may be left under the controller after a failure.
    EXPECT_EQ(controller->GetNode()->ChildCount(), 0);
}

TEST_F(BodyControllerTest, TheHookHasNoProviderOnceTheControllerIsGone)
{
    // Destroyed at once rather than at the end of the frame, so the context has to be empty on the
    // very next line.
    controller->GetNode()->DestroyNow();
    EXPECT_EQ(GameContent::Context().bodyCtrl, nullptr);
    // Calling the hook without a provider throws, unlike an unknown name, which gives null and a
    // warning.
    EXPECT_THROW(Create("岩牙", Character::PlayerCamp), MissingReference);
}

} // namespace
} // namespace ringpath::game
