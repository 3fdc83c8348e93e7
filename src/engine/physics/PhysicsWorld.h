#pragma once

#include "engine/physics/ColliderBase.h"

namespace ringpath::engine {

/// The active colliders of one kind, in space or in the plane, and the trigger contacts among them.
class PhysicsWorld : public Object {
public:
    /// `Kind` is `Collider` or `Collider2D`.
    template <class Kind>
    static PhysicsWorld& Of();
    static PhysicsWorld& Of(const ColliderBase& collider);

    void Add(ColliderBase& collider);
    void Remove(ColliderBase& collider);
    void CountTriggers(int change) { triggerCount += change; }
    /// In the order in which they were switched on.
    std::span<ColliderBase* const> Colliders() const { return colliders; }

protected:
    enum class Stage { Enter, Stay, Exit };

    PhysicsWorld();

    /// Passes the news to the component if it handles contacts of this kind.
    virtual void Tell(Component& listener, Stage stage, Handle other) const = 0;

private:
    struct Contact {
        /// A collider that was switched off and on again makes a new contact.
        std::pair<std::uint64_t, std::uint64_t> arrivals;
        Ref<ColliderBase> earlier;
        Ref<ColliderBase> later;
    };

    struct Placed {
        ColliderBase* collider;
        std::span<const Convex> pieces;
    };

    void Step();
    void FindContacts();
    static bool AreInContact(const Placed& first, const Placed& second);
    static bool IsCurrent(const Contact& contact);
    void Report(const Contact& contact, Stage stage) const;

    std::vector<ColliderBase*> colliders;
    std::uint64_t lastArrival = 0;
    int triggerCount = 0;
    /// Both are ordered by their arrivals.
    std::vector<Contact> contacts;
    std::vector<Contact> formerContacts;
    std::vector<Placed> placed;
};

} // namespace ringpath::engine
