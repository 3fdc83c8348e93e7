/*
 * Fills a shared map from buff kind to template and makes new buffs from it. `Init` has to run
 * before `CreateBuff`, or only the bare kinds can be made. A new buff's node is placed under the
 * body's node first and `OnInit` is called last; listing the buff on the body and calling `OnAdd`
 * are left to the caller.
 */
#include "game/combat/buffs/BuffEx.h"

#include "engine/core/Enum.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/combat/Body.h"
#include "game/combat/buffs/Buff.h"
#include "game/combat/buffs/FoodBuff.h"
#include "game/combat/buffs/LightningDebuff.h"
#include "game/combat/buffs/OverweightBuff.h"
#include "game/config/PrefabLib.h"

namespace ringpath::game {
namespace {

struct Templates {
    bool isInit = false;
    std::map<BuffID, Ref<Buff>> prefabs;
};

Templates& Shared()
{
    return Store::Get<Templates>();
}

/// The kinds without a template: a bare component on a child of their own name.
struct BareKind {
    BuffID id;
    std::string_view nodeName;
    Ref<Buff> (*add)(Node&);
};

// Gives each component type a function of the same signature, so that the table below can hold a
// pointer to it.
template <class T>
Ref<Buff> AddBare(Node& node)
{
    return node.Add<T>();
}

constexpr BareKind bareKinds[] = {
    {BuffID::雷电, "LightningDebuff", &AddBare<LightningDebuff>},
    {BuffID::超重, "OverweightBuff", &AddBare<OverweightBuff>},
    {BuffID::食物增益, "FoodBuff", &AddBare<FoodBuff>},
};

/// The kind whose member name this is, exactly: a number or a padded name names none.
std::optional<BuffID> KindNamed(std::string_view name)
{
    for (const EnumMember& member : EnumMembers<BuffID>())
        if (member.name == name)
            return static_cast<BuffID>(member.value);
    return std::nullopt;
}

// Resets the node to the parent's origin at scale 1, whatever offset or scale a template carries.
Ref<Node> PlaceUnder(Ref<Node> node)
{
    node->SetLocalPosition(Vector3(0));
    node->SetLocalScale(1);
    return node;
}

} // namespace

Task BuffEx::Init()
{
    Templates& shared = Shared();
    // Set before loading, so a library that fails to load is not tried again by a later call.
    if (std::exchange(shared.isInit, true))
        return Task::Completed();
    // Entries with an unknown name, no prefab or no `Buff` component are passed over silently. Of
    // two entries for the same kind the first one stays, since `emplace` does not overwrite.
    if (const Ref<PrefabLib> library = Resources::Load<PrefabLib>(libraryPath))
        for (const PrefabLib::PrefabObject& entry : library->prefabs)
            if (const std::optional<BuffID> id = KindNamed(entry.name); id && entry.prefab)
                if (const Ref<Buff> buff = entry.prefab->Get<Buff>())
                    shared.prefabs.emplace(*id, buff);
    return Task::Completed();
}

Ref<Buff> BuffEx::CreateBuff(Ref<Body> body, BuffID buffID, float lifetime, float damage)
{
    Ref<Buff> buff;
    // The bare kinds come first, so a template for one of them would not be used here.
    for (const BareKind& bare : bareKinds)
        if (bare.id == buffID)
            buff = bare.add(*PlaceUnder(Node::Create(std::string(bare.nodeName), body->GetNode())));
    if (!buff) {
        Ref<Buff> prefab;
        if (!TryGetBuffPrefab(buffID, prefab))
            return nullptr;
        buff = Instantiate(prefab, body->GetNode(), Keep::Local);
        PlaceUnder(buff->GetNode());
    }
    buff->OnInit(body, buffID, lifetime, damage);
    return buff;
}

bool BuffEx::TryGetBuffPrefab(BuffID buffID, Ref<Buff>& prefab)
{
    const auto& prefabs = Shared().prefabs;
    const auto found = prefabs.find(buffID);
    // The out reference is written in both cases, so a failed lookup clears what the caller had in
    // it.
    prefab = found == prefabs.end() ? nullptr : found->second;
    return static_cast<bool>(prefab);
}

bool BuffEx::isInit()
{
    return Shared().isInit;
}

const std::map<BuffID, Ref<Buff>>& BuffEx::buffPrefabs()
{
    return Shared().prefabs;
}

} // namespace ringpath::game
