#include "game/save/SavedRecord.h"

#include "engine/core/Json.h"

#include <map>

namespace ringpath::game {
namespace {

/// Filled before `main` and only read after it.
std::map<std::string, void (*)(const SavedRecord&), std::less<>>& KnownTypes()
{
    static std::map<std::string, void (*)(const SavedRecord&), std::less<>> types;
    return types;
}

} // namespace

SavedRecord::SavedRecord(std::string type, Data fields)
    : stored(std::make_shared<const Stored>(Stored{std::move(type), std::move(fields), nullptr, nullptr}))
{}

const std::string& SavedRecord::Type() const
{
    static const std::string none;
    return stored ? stored->type : none;
}

const Data& SavedRecord::Fields() const
{
    static const Data none;
    return stored ? stored->fields : none;
}

bool SavedRecord::KnowType(std::string type, void (*read)(const SavedRecord&))
{
    KnownTypes().try_emplace(std::move(type), read);
    return true;
}

void SavedRecord::CheckReadable() const
{
    if (const auto known = KnownTypes().find(Type()); known != KnownTypes().end())
        known->second(*this);
}

std::string SavedRecord::ToIndentedJson() const
{
    return stored ? WriteJson(stored->fields, JsonStyle::Indented) : "null";
}

} // namespace ringpath::game
