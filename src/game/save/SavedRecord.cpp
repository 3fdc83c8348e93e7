/*
 * Builds the shared, unchangeable block behind a record, either around fields it takes over or
 * around fields inside a document it keeps alive. Readers go through one pointer, so both kinds
 * look the same to them. A table from type tag to reader lets `CheckReadable` try the fields
 * without naming their type.
 */
#include "game/save/SavedRecord.h"

#include "engine/core/Json.h"

#include <map>

namespace ringpath::game {
namespace {

/// Filled before `main` and only read after it.
std::map<std::string, void (*)(const SavedRecord&), std::less<>>& KnownTypes()
{
    // Built on first use, so a registration that runs during static initialization finds the table
    // ready.
    static std::map<std::string, void (*)(const SavedRecord&), std::less<>> types;
    return types;
}

} // namespace

SavedRecord::SavedRecord(std::string type, Data fields)
{
    auto made = std::make_shared<Stored>();
    made->type = std::move(type);
    // `fields` already points at `owned` through its default initializer.
    made->owned = std::move(fields);
    stored = std::move(made);
}

SavedRecord::SavedRecord(std::string type, const Data& fields, std::shared_ptr<const void> document)
{
    auto made = std::make_shared<Stored>();
    made->type = std::move(type);
    made->document = std::move(document);
    made->fields = &fields;
    stored = std::move(made);
}

const std::string& SavedRecord::Type() const
{
    static const std::string none;
    return stored ? stored->type : none;
}

const Data& SavedRecord::Fields() const
{
    static const Data none;
    return stored ? *stored->fields : none;
}

bool SavedRecord::KnowType(std::string type, void (*read)(const SavedRecord&))
{
    // The first reader of a type stays; registering the type again changes nothing.
    KnownTypes().try_emplace(std::move(type), read);
    return true;
}

void SavedRecord::CheckReadable() const
{
    if (const auto known = KnownTypes().find(Type()); known != KnownTypes().end())
        known->second(*this);
}

std::string SavedRecord::ToIndentedJson(std::string_view heading) const
{
    std::string line = stored ? WriteJson(*stored->fields, JsonStyle::Indented) : "null";
    return line.insert(0, heading);
}

} // namespace ringpath::game
