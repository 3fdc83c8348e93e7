/*
 * Finds the colliders that touch a trigger on each physics step and tells the components on both
 * nodes when a contact begins, lasts or ends. Add and Remove keep the list of colliders; Step sets
 * the last contacts aside, tests every pair anew and compares the two lists. Handlers run in the
 * middle of a step and may switch colliders off, so a contact holds references and arrival numbers
 * that are checked again before it is reported. The kind of collider matters only to Tell, which
 * picks the handler interface.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Store.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/scene/FrameLoop.h"

namespace ringpath::engine {
namespace {

template <class Kind>
class WorldOf final : public PhysicsWorld {
    void Tell(Component& listener, Stage stage, Handle other) const override
    {
        using Handler = TriggerHandlerOf<Kind>;
        // Indexed by Stage, so the order must match that enum: Stage::Stay is 1 and picks
        // OnTriggerStay.
        static constexpr std::array calls{&Handler::OnTriggerEnter, &Handler::OnTriggerStay, &Handler::OnTriggerExit};
        if (listener.Is<Handler>())
            (dynamic_cast<Handler&>(listener).*calls[static_cast<std::size_t>(stage)])(Ref<Kind>::FromHandle(other));
    }
};

} // namespace

template <class Kind>
PhysicsWorld& PhysicsWorld::Of()
{
    return Store::Get<WorldOf<Kind>>();
}

// The template's body is visible only here, so both kinds are instantiated here for callers
// elsewhere to link.
template PhysicsWorld& PhysicsWorld::Of<Collider>();
template PhysicsWorld& PhysicsWorld::Of<Collider2D>();

PhysicsWorld& PhysicsWorld::Of(const ColliderBase& collider)
{
    return collider.Is<Collider>() ? Of<Collider>() : Of<Collider2D>();
}

PhysicsWorld::PhysicsWorld()
{
    FrameLoop::On(Phase::Physics).Add(this, &PhysicsWorld::Step);
}

void PhysicsWorld::Add(ColliderBase& collider)
{
    // Numbers start at 1 and only grow, so appending keeps the list sorted by arrival, and 0 is
    // left to mean switched off.
    collider.arrival = ++lastArrival;
    colliders.push_back(&collider);
    CountTriggers(collider.isTrigger ? 1 : 0);
}

void PhysicsWorld::Remove(ColliderBase& collider)
{
    std::erase(colliders, &collider);
    collider.arrival = 0;
    // This matches the count made in Add only if whoever changes isTrigger in between passes the
    // difference to CountTriggers.
    CountTriggers(collider.isTrigger ? -1 : 0);
}

void PhysicsWorld::Step()
{
    formerContacts.swap(contacts);
    contacts.clear();
    // Without a trigger no pair can count, so the quadratic search is skipped. The list then stays
    // empty, and the former contacts still get their Exit below.
    if (triggerCount > 0)
        FindContacts();

    const auto isAmong = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::binary_search(list, contact.arrivals, {}, &Contact::arrivals);
    };
    // Ends are told before beginnings. With (1,2) and (1,3) before and (1,3) and (2,3) now, (1,2)
    // exits, then (1,3) stays and (2,3) enters.
    for (const Contact& contact : formerContacts)
        if (!isAmong(contacts, contact))
            Report(contact, Stage::Exit);

    for (Contact& contact : contacts) {
        const bool isNew = !isAmong(formerContacts, contact);
        // A contact that had begun but is no longer current goes unreported here and keeps its
        // place, so the next step finds its arrivals missing and reports the Exit.
        if (IsCurrent(contact))
            Report(contact, isNew ? Stage::Enter : Stage::Stay);
        else if (isNew)
            contact.earlier = contact.later = nullptr; // It never began, so nobody is told of its end.
    }
}

void PhysicsWorld::FindContacts()
{
    placed.clear();
    for (ColliderBase* collider : colliders)
        placed.push_back({collider, collider->Pieces()});

    // Taking the earlier collider first yields the contacts already sorted, as the binary search
    // in Step needs: arrivals 1, 2 and 5 give (1,2), (1,5), (2,5).
    for (auto first = placed.begin(); first != placed.end(); ++first)
        for (auto second = first + 1; second != placed.end(); ++second)
            if (AreInContact(*first, *second))
                contacts.push_back(
                    {{first->collider->arrival, second->collider->arrival}, first->collider, second->collider});
}

bool PhysicsWorld::AreInContact(const Placed& first, const Placed& second)
{
    if (!first.collider->isTrigger && !second.collider->isTrigger)
        return false;
    const Node* firstNode = first.collider->GetNode();
    const Node* secondNode = second.collider->GetNode();
    // Colliders of one node never touch each other. The cheap tests stand before the geometry.
    return firstNode != secondNode && Physics::LayersCollide(firstNode->GetLayer(), secondNode->GetLayer()) &&
           std::ranges::any_of(first.pieces, [&](const Convex& piece) { return piece.TouchesAny(second.pieces); });
}

/// False when a handler has switched off one of the two since the contact was found.
bool PhysicsWorld::IsCurrent(const Contact& contact)
{
    // Switching off sets the arrival to 0 and switching on gives a new one, so (3,5) may have
    // become (3,0) or (3,9).
    return contact.earlier && contact.later &&
           contact.arrivals == std::pair(contact.earlier->arrival, contact.later->arrival);
}

void PhysicsWorld::Report(const Contact& contact, Stage stage) const
{
    for (const auto& [own, other] :
         {std::pair(contact.earlier, contact.later), std::pair(contact.later, contact.earlier)}) {
        // By index, because a handler may add components or destroy the node.
        for (std::size_t i = 0; own && i < own->GetNode()->ComponentSpan().size(); ++i) {
            Component& listener = *own->GetNode()->ComponentSpan()[i];
            // Asked just before each call, so a component that is inactive by now misses the news,
            // even an Exit.
            if (listener.IsActive())
                Guarded(&listener, [&] { Tell(listener, stage, other.GetHandle()); });
        }
    }
}

} // namespace ringpath::engine
