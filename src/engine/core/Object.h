#pragma once

#include "engine/core/Namespace.h"

#include <cstdint>
#include <string>

namespace ringpath::engine {

class Object;

/// Names an object without owning it. A slot's generation moves on when its object is freed.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    /// The object while its memory is there, destroyed or not.
    Object* Readable() const;
    /// The object until it is destroyed.
    Object* Living() const;
    bool WasSet() const { return index != 0; }

    friend bool operator==(Handle, Handle) = default;
};

/// Anything that a `Ref` can point to or that can own a callback: nodes, components, assets, and any plain class that
/// derives from it. A copy is a new object with an identity of its own. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle GetHandle() const { return handle; }
    /// Never 0, unique within a launch, and the same in a repeated run. An asset's follows from its path alone, so it
    /// stays the same however many objects were made before it was loaded.
    int InstanceId() const { return instanceId; }
    bool IsDestroyed() const { return slots[handle.index].destroyed; }
    /// How the log names this object.
    virtual std::string DebugName() const;

protected:
    void SetInstanceId(int id) { instanceId = id; }
    void MarkDestroyed() { slots[handle.index].destroyed = true; }
    bool IsPinned() const { return slots[handle.index].pins > 0; }
    /// The object that a `Pin` on this one must keep as well.
    virtual const Object* PinnedAlong() const { return nullptr; }

private:
    friend Handle;
    friend class PinCount;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t pins = 0;
        std::uint32_t nextFree = 0;
        bool destroyed = true;
    };
    struct Table;

    /// Outlives every launch, so that a handle from an earlier one reads as dead. Slot 0 is never filled.
    static Slot* slots;

    Handle handle;
    int instanceId;
};

inline Object* Handle::Readable() const
{
    const Object::Slot& slot = Object::slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

inline Object* Handle::Living() const
{
    const Object::Slot& slot = Object::slots[index];
    return slot.generation == generation && !slot.destroyed ? slot.object : nullptr;
}

/// The counting half of a `Pin`.
class PinCount {
public:
    PinCount() = default;
    explicit PinCount(Handle target);
    PinCount(const PinCount& other) : PinCount(other.target) {}
    PinCount& operator=(PinCount other) noexcept;
    ~PinCount() { Change(-1); }

private:
    void Change(int by) const;

    Handle target;
    Handle along;
};

} // namespace ringpath::engine
