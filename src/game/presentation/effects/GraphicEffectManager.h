#pragma once

#include "engine/async/Task.h"
#include "engine/core/Vector.h"
#include "framework/component/QorBehaviour.h"

#include <map>
#include <vector>

namespace ringpath::game {

class GraphicEffect;

/// The kinds of pooled effect; each names its template in the library "PrefabLibrary/GraphicEffect".
enum class GraphicEffectName {
    hitDefault = 0,
    hit_普通攻击 = 1,
    hit_连击 = 2,
    hit_火球 = 3,
    hit_箭 = 4,
    hit_刺耳哨声 = 5,
    hit_亡灵攻击 = 6,
    hit_慵懒暴击 = 7,
    hit_铁壁 = 8,
};
RINGPATH_ENUM(GraphicEffectName, hitDefault, hit_普通攻击, hit_连击, hit_火球, hit_箭, hit_刺耳哨声, hit_亡灵攻击,
              hit_慵懒暴击, hit_铁壁)

/// A request to show an effect.
struct GraphicEffectLeapData {
    GraphicEffectName name = GraphicEffectName::hitDefault;
    Vector3 position{0};
    Vector3 localEulerAngles{0};
    Vector3 localScale{1};
    /// Seconds of game time.
    float lifeTime = 1;
    /// The shown effect follows it; none leaves it under the manager's root.
    Ref<Node> parent;
};

/// Shows short effects from a ring of reused instances per kind, made on first need. The templates are loaded once
/// for the process; the manager, its rings and its instances belong to the scene.
class GraphicEffectManager : public framework::QorBehaviour {
public:
    /// None while no manager is in the scene.
    static Ref<GraphicEffectManager> singleton();

    /// Loads the templates by kind, and logs each kind that the library lacks.
    static Task LoadPrefabs();
    /// None for a kind that the library lacks.
    static Ref<Node> GetPrefab(GraphicEffectName name);

    /// The shown instance, or none for a kind without a template. A ring that is full takes over its oldest one.
    Ref<GraphicEffect> Leap(const GraphicEffectLeapData& data);
    /// Without placement: it stays under the root.
    Ref<GraphicEffect> Leap(GraphicEffectName effectName, float lifeTime);

    Ref<Node> graphicEffectRoot();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<GraphicEffect> Take(GraphicEffectName name, float lifeTime);

    bool hasInit = false;
    Ref<Node> _graphicEffectRoot;
    std::map<GraphicEffectName, std::vector<Ref<GraphicEffect>>> pool;
    std::map<GraphicEffectName, int> indexArray;

    RINGPATH_FIELDS(GraphicEffectManager, framework::QorBehaviour)
};

} // namespace ringpath::game
