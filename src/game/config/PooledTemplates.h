#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/config/PrefabLib.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

namespace ringpath::game {

/// What a library load says when the library is wrong, in the words of the service that loads it. Each but the
/// first takes the entry's or member's name for its one "{}"; the first takes the library's path.
struct PooledTemplateTexts {
    std::string_view missingLibrary;
    std::string_view repeated;
    std::string_view noCarrier;
    std::string_view missing;
};

/// The templates of a library of pooled objects: one for each member of `Name` that the library names, with the
/// pool size that the template's pooled component carries.
template <class Name>
struct PooledTemplates {
    std::map<Name, Ref<Node>> prefabs;
    std::map<Name, int> poolSize;

    /// The template of that member, or none.
    Ref<Node> Find(Name name) const
    {
        const auto found = prefabs.find(name);
        return found == prefabs.end() ? nullptr : found->second;
    }

    /// Keeps each entry of the library that is named after a member and whose template carries a `Carrier`, with
    /// that carrier's `poolMaxSize` (at least 1). A member named twice stops the load before anything is kept; a
    /// template without the carrier and a member without an entry are logged.
    template <class Carrier>
    void Record(const Ref<PrefabLib>& library, std::string_view libraryPath, const PooledTemplateTexts& texts)
    {
        if (!library) {
            Log::Error(fmt::format(fmt::runtime(texts.missingLibrary), libraryPath));
            return;
        }
        std::map<Name, Ref<Node>> found;
        for (const PrefabLib::PrefabObject& entry : library->prefabs)
            if (const std::optional<Name> name = ParseEnum<Name>(entry.name))
                if (!found.emplace(*name, entry.prefab).second) {
                    Log::Error(fmt::format(fmt::runtime(texts.repeated), entry.name));
                    return;
                }
        for (const auto& [name, prefab] : found) {
            if (const Ref<Carrier> carrier = prefab->template Get<Carrier>()) {
                prefabs[name] = prefab;
                poolSize[name] = std::max(carrier->poolMaxSize, 1);
            } else {
                Log::Error(fmt::format(fmt::runtime(texts.noCarrier), EnumName(name)));
            }
        }
        for (const Name name : EnumValues<Name>())
            if (!prefabs.contains(name))
                Log::Error(fmt::format(fmt::runtime(texts.missing), EnumName(name)));
    }
};

} // namespace ringpath::game
