/*
 * Keeps the slot table behind `Handle` and counts pins in it. Construction takes a slot from a
 * free list; destruction raises its generation, so old handles stop matching, and puts it back.
 */
#include "engine/core/Object.h"

#include "engine/core/Ref.h"
#include "engine/core/Store.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <vector>

namespace ringpath::engine {
namespace {

struct InstanceIds {
    int last = 0;
};

} // namespace

struct Object::Table {
    /// Never freed: objects may end during static destruction.
    static Table& Get()
    {
        static auto* table = new Table;
        return *table;
    }

    // Lets an unset handle be looked up before any object exists.
    static constinit inline Slot emptySlot{nullptr, 0, 0, 0, true};

    // Starts with slot 0 in place, so `firstFree` 0 can mean that none is free.
    std::vector<Slot> storage{1};
    std::uint32_t firstFree = 0;
};

constinit Object::Slot* Object::slots = &Table::emptySlot;

Object::Object() : instanceId(++Store::Get<InstanceIds>().last)
{
    Table& table = Table::Get();
    if (table.firstFree == 0) {
        table.firstFree = static_cast<std::uint32_t>(table.storage.size());
        table.storage.emplace_back();
        // Growth may have moved the slots.
        slots = table.storage.data();
    }
    Slot& slot = slots[table.firstFree];
    handle = {table.firstFree, slot.generation};
    // Must be read before the slot is overwritten below.
    table.firstFree = slot.nextFree;
    slot = {.object = this, .generation = handle.generation, .destroyed = false};
}

Object::~Object()
{
    slots[handle.index] = {.generation = handle.generation + 1,
                           .nextFree = std::exchange(Table::Get().firstFree, handle.index)};
}

std::string Object::DebugName() const
{
    return TypeName(typeid(*this));
}

PinCount::PinCount(Handle target) : target(target)
{
    if (const Object* object = target.Readable(); object && object->PinnedAlong())
        along = object->PinnedAlong()->handle;
    Change(+1);
}

PinCount& PinCount::operator=(PinCount other) noexcept
{
    // The old handles leave with `other`, whose destructor counts them down.
    std::swap(target, other.target);
    std::swap(along, other.along);
    return *this;
}

void PinCount::Change(int by) const
{
    // A freed target is skipped, so an object that reuses its slot keeps its own count.
    for (Handle pinned : {target, along})
        if (pinned.Readable())
            Object::slots[pinned.index].pins += by;
}

void ThrowMissingReference(const std::type_info& type, bool wasSet)
{
    throw MissingReference(fmt::format("the {} {}", TypeName(type), wasSet ? "has been destroyed" : "was never set"));
}

} // namespace ringpath::engine
