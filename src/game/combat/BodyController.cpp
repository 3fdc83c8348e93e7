/*
 * Turns a `CreateBody` request into a live body: the template is looked up by name, copied under
 * this node, named and initialised, and enemies then get equipment. The controller registers for
 * that request in `OnCreate` and deregisters in `OnDestroy`, so requests reach it only between the
 * two.
 */
#include "game/combat/BodyController.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/PrefabManager.h"
#include "game/effects/EnemyEquipmentSystem.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {

RINGPATH_REGISTER(BodyController)

void BodyController::OnCreate()
{
    GameContent::Context().bodyCtrl = this;
    GameContent::bodyContent().CreateBody.Add(this, &BodyController::CreateBody);
}

void BodyController::OnDestroy()
{
    // The pointer is cleared only while it still names this controller, so one that registered
    // later keeps its place.
    if (GameContent::Context().bodyCtrl == this)
        GameContent::Context().bodyCtrl = nullptr;
    GameContent::bodyContent().CreateBody.Remove(this, &BodyController::CreateBody);
}

Ref<Body> BodyController::CreateBody(GameContext&, CreateBodyArgs args)
{
    const auto& templates = PrefabManager::bodyPrefabs();
    const auto found = templates.find(args.BodyName);
    // A template without a body or its stats cannot be made into one: it counts as missing.
    const Ref<Node> original = found == templates.end() ? nullptr : found->second;
    if (!original || !original->Get<Body>() || !original->Get<Character>()) {
        Log::Warning("[BodyController] 未找到BodyName: " + args.BodyName);
        return nullptr;
    }
    const Ref<Node> copy = Instantiate(original, GetNode(), Keep::World);
    copy->SetName(args.BodyName);
    const Ref<Body> body = copy->Get<Body>();
    // The deep clone keeps bodies of one template from sharing stats. `Init` clears
    // `equippedItems`, so equipment has to follow it.
    body->Init(args.camp, original->Get<Character>()->data.DeepClone());
    if (args.camp == Character::EnemyCamp)
        EnemyEquipmentSystem::TryGenerateEquipment(body);
    return body;
}

} // namespace ringpath::game
