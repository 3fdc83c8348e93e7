/*
 * Gives tests a ready hero with a backpack, a quickbar and a living body, plus foods with known
 * effects. SetUp works in a fixed order: item definitions, base fixture, config rows, then the
 * node with its components, and the hero last, since it is initialised with the finished body.
 * Tests add stacks with Carry and read the outcome through Bar and Health.
 */
#pragma once

#include "ItemFixture.h"
#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/items/HeroInventory.h"
#include "game/items/Quickbar.h"
#include "support/fixtures/BodyStats.h"

namespace ringpath::game {

/// The item fixture with foods of our own and a hero on a body of 100 health and 10 attack, hurt to 50.
class HeroFixture : public ItemFixture {
protected:
    void SetUp() override
    {
        // Defined before the fixture loads the definitions.
        Define("消耗品", "FixBread", "stackable: true, maxStack: 10, weight: 0.2, basePrice: 3");
        Define("消耗品", "FixJerky", "stackable: true, maxStack: 10, itemTags: [肉类]");
        Define("消耗品", "FixStew", "stackable: true, maxStack: 10, itemTags: [肉类]");
        Define("消耗品", "FixTonic", "stackable: true, maxStack: 10");
        ItemFixture::SetUp();
        // The rows give the defined items their effects and must be added before
        // DataManager::Init. FixBread heals, while the other foods raise stats, FixStew two at
        // once.
        AddContent("configData/ItemConfig.txt", "FixBread&&消耗品&&0&Health:20&0.2&&0&0&0&3&0\n"
                                                "FixJerky&&消耗品&&0&Attack:2@3&0&&0&0&0&1&0\n"
                                                "FixStew&&消耗品&&0&Attack:2@3,Crit:1@5&0&&0&0&0&1&0\n"
                                                "FixTonic&&消耗品&&0&Attack:3&0&&0&0&0&1&0\n"
                                                "FixSword&&装备&LeftHand&0&Attack:4&2&&10&1&0&1&0\n");
        DataManager::Init();

        const Ref<Node> node = Node::Create("狼");
        body = node->Add<Body>();
        node->Add<Battle>();
        node->Add<Character>();
        CharacterData data = StatsOf(
            {std::pair{PropertyType::MaxHealth, 100.0f}, {PropertyType::Attack, 10.0f}, {PropertyType::Crit, 0.0f}});
        body->Init(Character::PlayerCamp, std::move(data));
        // Set after Init, which receives the stats. At 50 of 100 there is room for a heal to show
        // in full: one FixBread of 20 would give 70.
        body->character()->SetHealth(50);
        hero = node->Add<Hero>()->Init(body);
    }

    /// A stack put into the backpack as its own entry.
    std::shared_ptr<ItemInstance> Carry(std::string_view name, int quantity = 1)
    {
        // Nothing is merged, so carrying the same food twice leaves two entries. The returned
        // pointer is the stack in the backpack, and a test can watch its quantity through it.
        auto stack = Make(name, quantity);
        hero->backpack->items.push_back(stack);
        return stack;
    }

    Quickbar& Bar() { return *hero->quickbar; }
    float Health() const { return body->CurrentHealth(); }

    Ref<Body> body;
    Ref<Hero> hero;
};

} // namespace ringpath::game
