#include "game/presentation/effects/GraphicEffectManager.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/config/PrefabLib.h"
#include "game/presentation/effects/GraphicEffect.h"

namespace ringpath::game {
namespace {

constexpr std::string_view libraryPath = "PrefabLibrary/GraphicEffect";

struct EffectTemplates {
    Ref<GraphicEffectManager> singleton;
    std::map<GraphicEffectName, Ref<Node>> prefabs;
    std::map<GraphicEffectName, int> poolSize;
};

EffectTemplates& Shared()
{
    return Store::Get<EffectTemplates>();
}

/// Keeps the template of each kind that the library names, by kind. A kind named twice stops the load.
void RecordTemplates(const Ref<PrefabLib>& library)
{
    if (!library) {
        Log::Error("[GraphicEffectManager] ❌ 找不到特效库 {}", libraryPath);
        return;
    }
    std::map<GraphicEffectName, Ref<Node>> found;
    for (const PrefabLib::PrefabObject& entry : library->prefabs)
        if (const std::optional<GraphicEffectName> name = ParseEnum<GraphicEffectName>(entry.name))
            if (!found.emplace(*name, entry.prefab).second) {
                Log::Error("[GraphicEffectManager] ❌ 特效库中 {} 重复", entry.name);
                return;
            }
    EffectTemplates& shared = Shared();
    for (const auto& [name, prefab] : found) {
        if (const Ref<GraphicEffect> effect = prefab->Get<GraphicEffect>()) {
            shared.prefabs[name] = prefab;
            shared.poolSize[name] = std::max(effect->poolMaxSize, 1);
        } else {
            Log::Error("[GraphicEffectManager] ❌ 特效 {} 的模板上没有 GraphicEffect", name);
        }
    }
    for (const GraphicEffectName name : EnumValues<GraphicEffectName>())
        if (!shared.prefabs.contains(name))
            Log::Error("[GraphicEffectManager] ❌ 特效库缺少 {}", name);
}

} // namespace

RINGPATH_REGISTER(GraphicEffectManager)

Ref<GraphicEffectManager> GraphicEffectManager::singleton()
{
    return Shared().singleton;
}

void GraphicEffectManager::OnCreate()
{
    Shared().singleton = this;
}

void GraphicEffectManager::OnDestroy()
{
    if (Shared().singleton == this)
        Shared().singleton = nullptr;
}

Task GraphicEffectManager::LoadPrefabs()
{
    RecordTemplates(Resources::Load<PrefabLib>(libraryPath));
    co_await NextFrame();
}

Ref<Node> GraphicEffectManager::GetPrefab(GraphicEffectName name)
{
    const auto found = Shared().prefabs.find(name);
    return found == Shared().prefabs.end() ? nullptr : found->second;
}

Ref<Node> GraphicEffectManager::graphicEffectRoot()
{
    if (!_graphicEffectRoot)
        _graphicEffectRoot = Node::Create("Graphic Effect Root");
    return _graphicEffectRoot;
}

Ref<GraphicEffect> GraphicEffectManager::Take(GraphicEffectName name, float lifeTime)
{
    if (!std::exchange(hasInit, true))
        for (const auto& [kind, size] : Shared().poolSize) {
            pool[kind].resize(size);
            indexArray[kind] = 0;
        }
    const Ref<Node> prefab = GetPrefab(name);
    if (!prefab || !pool.contains(name))
        return nullptr;
    std::vector<Ref<GraphicEffect>>& ring = pool[name];
    int& cursor = indexArray[name];
    Ref<GraphicEffect>& slot = ring[cursor];
    if (!slot) {
        slot = Instantiate(prefab->Get<GraphicEffect>(), graphicEffectRoot());
        slot->GetNode()->SetActive(false);
    }
    const Ref<GraphicEffect> effect = slot;
    effect->Leap(lifeTime);
    cursor = (cursor + 1) % static_cast<int>(ring.size());
    return effect;
}

Ref<GraphicEffect> GraphicEffectManager::Leap(const GraphicEffectLeapData& data)
{
    const Ref<GraphicEffect> effect = Take(data.name, data.lifeTime);
    if (!effect)
        return nullptr;
    const Ref<Node> node = effect->GetNode();
    node->SetActive(true);
    node->SetParent(data.parent ? data.parent : graphicEffectRoot(), Keep::Local);
    node->SetLocalScale(data.localScale);
    node->SetLocalEuler(data.localEulerAngles);
    node->SetPosition(data.position);
    return effect;
}

Ref<GraphicEffect> GraphicEffectManager::Leap(GraphicEffectName effectName, float lifeTime)
{
    return Take(effectName, lifeTime);
}

} // namespace ringpath::game
