#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/combat/buffs/BuffID.h"

#include <map>

namespace ringpath::game {

class Body;
class Buff;

/// The buff templates of the library "PrefabLibrary/Buff", one for each kind that has one, and the factory that puts
/// a new buff under its holder. Three kinds have no template and are bare components on a child of their own.
class BuffEx {
public:
    static constexpr std::string_view libraryPath = "PrefabLibrary/Buff";

    /// Loads the templates once; a second call does nothing. Complete when it returns.
    static Task Init();
    /// The new buff under the body, after its `OnInit`; none when the kind has no template.
    static Ref<Buff> CreateBuff(Ref<Body> body, BuffID buffID, float lifetime, float damage);
    static bool TryGetBuffPrefab(BuffID buffID, Ref<Buff>& prefab);

    static bool isInit();
    static const std::map<BuffID, Ref<Buff>>& buffPrefabs();
};

} // namespace ringpath::game
