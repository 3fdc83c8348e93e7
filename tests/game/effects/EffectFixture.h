/*
 * Wraps the steps an effect test repeats into static helpers: put modifiers on a body, land a hit,
 * report a completed action, and read stats and labels back. No helper keeps state here; results
 * live on the body and in the global battle hooks.
 */
#pragma once

#include "../combat/BattleScene.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/hub/BattleContent.h"
#include "game/items/ItemInstance.h"

#include <string>

namespace ringpath::game {

/// Bodies that wear a modifier string, hit and get hit, and count their rounds: the battle as the effects hear it.
class EffectFixture : public BattleScene {
protected:
    static ItemPtr Item(BlueprintQuality quality = BlueprintQuality::Normal)
    {
        auto item = std::make_shared<ItemInstance>();
        item->quality = quality;
        return item;
    }

    // Each call without an item makes a new one, so its modifiers count as a separate source. A
    // test that wants to take them off again must pass its own item and keep it.
    static Ref<Body> Wear(Ref<Body> body, const std::string& modifiers, const ItemPtr& item = Item())
    {
        EquipmentEffectManager::ApplyEffects(body, nullptr, modifiers, item);
        return body;
    }

    /// A hit of that raw damage, carried by a switched-off release.
    static std::shared_ptr<AttackDamageMessage> Hit(Ref<Body> target, Ref<Body> from, float damage)
    {
        const Ref<Node> node = Node::Create("release");
        node->SetActive(false);
        const Ref<SkillRelease> release = node->Add<SkillRelease>();
        release->fromBody = from;
        // A hit may come from nobody: with a null attacker the release has no character either.
        release->fromCharacter = from ? from->character() : nullptr;
        release->damage = damage;
        return target->GetAttack(release, nullptr, nullptr);
    }

    // Runs the hook directly, so a round passes for the effects without a battle being stepped.
    static void ActionComplete(Ref<Body> body)
    {
        GameContent::Run(GameContent::battleContent().UOnActionComplete, body);
    }

    static float Stat(Ref<Body> body, PropertyType type) { return body->character()->data.Get(type); }
    static float Health(Ref<Body> body) { return body->character()->data.Health(); }
    static void SetHealth(Ref<Body> body, float health) { body->character()->data.SetHealth(health); }

    static std::string Label(Ref<Body> body, const std::string& key)
    {
        const auto& effects = body->GetTempEffects();
        const auto found = effects.find(key);
        // The marker tells a missing label from one whose description is empty.
        return found == effects.end() ? std::string("<none>") : found->second.description;
    }
};

} // namespace ringpath::game
