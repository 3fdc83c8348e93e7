#include "game/save/SavedRecord.h"

#include "engine/core/Json.h"

namespace ringpath::game {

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

std::string SavedRecord::ToIndentedJson() const
{
    return stored ? WriteJson(stored->fields, JsonStyle::Indented) : "null";
}

} // namespace ringpath::game
