/*
 * Hands out effect instances from rings that are reused. LoadPrefabs records the library's
 * templates in a store shared by the process; Take walks the ring of a kind, fills an empty slot
 * from the template and restarts the slot's effect, and both Leap overloads go through it.
 * LoadPrefabs has to be done before the first Take, which sizes the rings from the recorded
 * templates once.
 */
#include "game/presentation/effects/GraphicEffectManager.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/config/PooledTemplates.h"
#include "game/config/PrefabLib.h"
#include "game/presentation/effects/GraphicEffect.h"

namespace ringpath::game {
namespace {

constexpr std::string_view libraryPath = "PrefabLibrary/GraphicEffect";

struct EffectTemplates {
    Ref<GraphicEffectManager> singleton;
    PooledTemplates<GraphicEffectName> templates;
};

EffectTemplates& Shared()
{
    return Store::Get<EffectTemplates>();
}

constexpr PooledTemplateTexts texts{
    "[GraphicEffectManager] ❌ 找不到特效库 {}", "[GraphicEffectManager] ❌ 特效库中 {} 重复",
    "[GraphicEffectManager] ❌ 特效 {} 的模板上没有 GraphicEffect", "[GraphicEffectManager] ❌ 特效库缺少 {}"};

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
    // Another manager may have registered itself since, and its entry must outlive this one.
    if (Shared().singleton == this)
        Shared().singleton = nullptr;
}

Task GraphicEffectManager::LoadPrefabs()
{
    Shared().templates.Record<GraphicEffect>(Resources::Load<PrefabLib>(libraryPath), libraryPath, texts);
    co_await NextFrame();
}

Ref<Node> GraphicEffectManager::GetPrefab(GraphicEffectName name)
{
    return Shared().templates.Find(name);
}

Ref<Node> GraphicEffectManager::graphicEffectRoot()
{
    if (!_graphicEffectRoot)
        _graphicEffectRoot = Node::Create("Graphic Effect Root");
    return _graphicEffectRoot;
}

Ref<GraphicEffect> GraphicEffectManager::Take(GraphicEffectName name, float lifeTime)
{
    // Runs once per manager: a kind recorded after this gets no ring here, and Take returns none
    // for it.
    if (!std::exchange(hasInit, true))
        for (const auto& [kind, size] : Shared().templates.poolSize) {
            pool[kind].resize(size);
            indexArray[kind] = 0;
        }
    const Ref<Node> prefab = GetPrefab(name);
    // Checked before pool[name], which would insert an empty ring for an unknown kind and leave no
    // slot to index.
    if (!prefab || !pool.contains(name))
        return nullptr;
    std::vector<Ref<GraphicEffect>>& ring = pool[name];
    int& cursor = indexArray[name];
    // A reference, so that the instance made below is stored in the ring itself.
    Ref<GraphicEffect>& slot = ring[cursor];
    if (!slot) {
        slot = Instantiate(prefab->Get<GraphicEffect>(), graphicEffectRoot());
        slot->GetNode()->SetActive(false);
    }
    const Ref<GraphicEffect> effect = slot;
    effect->Leap(lifeTime);
    // In a ring of 4 the cursor runs 0, 1, 2, 3, 0: the fifth request restarts the first instance,
    // even one still showing.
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
    // Take has just put the node back under the root with a neutral pose, so the placement has to
    // follow it. The position comes last because it is set in world space, under the final parent.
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
