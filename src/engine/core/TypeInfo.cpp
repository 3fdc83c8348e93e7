/*
 * Keeps a registry of classes by name and walks their field tables to read, write and copy
 * instances through untyped pointers. The registry holds functions that return a table, so a
 * lookup calls one to reach it. Fields are found in one flat list, whereas methods and class names
 * are looked up along the chain of bases. While objects are cloned, `CloneMap` tells the copied
 * fields which handle replaces which.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>

namespace ringpath::engine {
namespace {

/// Filled before main() and constant after that.
std::map<std::string_view, const TypeInfo& (*)()>& Registered()
{
    // A local static is created on first use, so registrations from other translation units work
    // in whatever order their initialisers run.
    static std::map<std::string_view, const TypeInfo& (*)()> types;
    return types;
}

} // namespace

bool TypeInfo::Register(std::string_view name, const TypeInfo& (*type)())
{
    if (!Registered().emplace(name, type).second)
        throw Error(fmt::format("two classes are registered as {}", name));
    return true;
}

const TypeInfo* TypeInfo::Find(std::string_view name)
{
    const auto entry = Registered().find(name);
    return entry != Registered().end() ? &entry->second() : nullptr;
}

bool TypeInfo::IsOrDerivesFrom(std::string_view className) const
{
    return name == className || (base && base->IsOrDerivesFrom(className));
}

const TypeInfo::Method* TypeInfo::FindMethod(std::string_view methodName) const
{
    // The type's own methods come first, so one of the same name hides that of a base.
    const auto method = std::ranges::find(methods, methodName, &Method::name);
    return method != methods.end() ? &*method : base ? base->FindMethod(methodName) : nullptr;
}

void TypeInfo::Read(void* instance, const Data& data, Reader& reader) const
{
    if (!data.IsMap() && !reader.MeansNothing(data))
        reader.Fail(data, "should be a map of fields");

    for (const Data& entry : data.items) {
        const Reader::Step step(reader, entry.key);
        const auto field = std::ranges::find(fields, entry.key, &Field::name);
        if (field == fields.end() && reader.IsAuthored())
            reader.Fail(entry, fmt::format("no such field (there are: {})",
                                           fmt::join(fields | std::views::transform(&Field::name), ", ")));
        // A null entry is skipped, which leaves the field at the value it had before.
        if (field != fields.end() && !entry.IsNull())
            field->read(instance, entry, reader);
    }

    // This waits until all entries are read, because a reference can stay unfilled through a
    // missing entry as well as through a null one.
    if (reader.IsAuthored())
        for (const Field& field : fields)
            if (field.isUnfilled && field.isUnfilled(instance)) {
                const Reader::Step step(reader, field.name);
                reader.Fail(data, "this reference must be filled");
            }
}

Data TypeInfo::Write(const void* instance) const
{
    Data map = Data::Map();
    map.items.reserve(fields.size());
    for (const Field& field : fields)
        map.items.emplace_back(field.write(instance)).key = field.name;
    return map;
}

// Both pointers must refer to instances of the type that this table describes.
void TypeInfo::Copy(const void* from, void* to, const CloneMap& twins) const
{
    for (const Field& field : fields)
        field.copy(from, to, twins);
}

void CloneMap::Add(Handle original, Handle copy)
{
    // Slots are addressed directly by index, so adding index 5 to an empty map makes room for six.
    if (original.index >= twins.size())
        twins.resize(original.index + 1);
    twins[original.index] = {original, copy};
    used.push_back(original.index);
}

void CloneMap::Clear()
{
    // Resets just the slots that were used and keeps the storage, so clearing costs as much as the
    // last clone and not as much as the highest index.
    for (std::uint32_t index : used)
        twins[index] = {};
    used.clear();
}

} // namespace ringpath::engine
