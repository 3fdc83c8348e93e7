/*
 * Keeps the fighting bodies in one list per camp and tells friend from foe by comparing camp
 * numbers. OnAdd files a body under the camp it has at that moment and OnRemove looks under the
 * camp it has by then, so the two must agree. EndBattle empties the lists through OnRemove, so an
 * override sees the living bodies leave.
 */
#include "game/combat/BattleInstance.h"

#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

namespace ringpath::game {

namespace {

/// The bodies of the chosen camps, in camp and list order; destroyed ones count as dead.
template <class Pick>
std::vector<Pin<Body>> Collect(const OrderedMap<int, std::vector<Pin<Body>>>& bodies, bool includeDeath, Pick pick)
{
    std::vector<Pin<Body>> found;
    for (const auto& [camp, list] : bodies) {
        if (!pick(camp))
            continue;
        // With `includeDeath` nothing is checked, so pins of destroyed bodies come through as
        // well.
        for (const Pin<Body>& body : list)
            if (includeDeath || (body.Get() && body->IsActiveLife()))
                found.push_back(body);
    }
    return found;
}

} // namespace

void BattleInstance::OnAdd(Ref<Body> body)
{
    bodies[body->Camp()].push_back(body);
    body->GetNode()->SetLocalScale(Vector3(1));
    body->character()->ShowHealthUI();
}

void BattleInstance::OnRemove(Ref<Body> body)
{
    if (auto list = bodies.find(body->Camp()); list != bodies.end())
        std::erase(list.value(), body);
    body->character()->HideHealthUI();
}

void BattleInstance::EndBattle(Ref<BattleController>)
{
    for (auto camp = bodies.begin(); camp != bodies.end(); ++camp) {
        std::vector<Pin<Body>>& list = camp.value();
        while (!list.empty()) {
            // A copy, since the removal erases the entry itself. A body listed under camp 1 that
            // now reports 2 is missed by OnRemove and dropped by the check that ends the loop.
            const Pin<Body> first = list.front();
            if (const Ref<Body> living = first.Get())
                OnRemove(living);
            else
                list.erase(list.begin());
            // A removal that left the body listed must not loop for ever.
            if (!list.empty() && list.front() == first)
                list.erase(list.begin());
        }
    }
}

std::vector<Ref<Body>> Weak(const std::vector<Pin<Body>>& bodies)
{
    return {bodies.begin(), bodies.end()};
}

std::vector<Pin<Body>> BattleInstance::GetAllEnemy(int camp, bool includeDeath) const
{
    return Collect(bodies, includeDeath, [camp](int each) { return each != camp; });
}

std::vector<Pin<Body>> BattleInstance::GetAllFriend(int camp, bool includeDeath) const
{
    return Collect(bodies, includeDeath, [camp](int each) { return each == camp; });
}

} // namespace ringpath::game
