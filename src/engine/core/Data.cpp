/*
 * Looks up, replaces and adds entries in a `Data` tree, and reports errors against the place an
 * entry came from. Entries sit in a plain vector, so a lookup is a linear search and the order is
 * kept.
 */
#include "engine/core/Data.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ringpath::engine {

const Data* Data::Find(std::string_view name) const
{
    const auto entry = std::ranges::find(items, name, &Data::key);
    // A list keeps its elements in `items` too, so the kind must be checked.
    return IsMap() && entry != items.end() ? &*entry : nullptr;
}

Data* Data::Find(std::string_view name)
{
    return const_cast<Data*>(std::as_const(*this).Find(name));
}

Data& Data::Set(std::string name, Data value)
{
    Data* entry = Find(name);
    if (!entry)
        return Append(std::move(name), std::move(value));
    // The assignment below overwrites the whole entry, key included.
    value.key = std::move(name);
    return *entry = std::move(value);
}

Data& Data::Append(std::string name, Data value)
{
    value.key = std::move(name);
    // Growing the vector may move the entries, so earlier pointers and references into `items` do
    // not outlast this.
    return items.emplace_back(std::move(value));
}

void Data::Fail(std::string_view complaint, std::string_view field) const
{
    if (field.empty())
        field = key;
    throw FormatError(fmt::format("{}{}{}{}", file ? fmt::format("{}:{}: ", *file, line) : "", field,
                                  field.empty() ? "" : ": ", complaint));
}

} // namespace ringpath::engine
