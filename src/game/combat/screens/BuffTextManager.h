#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/combat/buffs/BuffID.h"

#include <optional>
#include <string>

namespace ringpath::game {

class Body;

/// Floats a buff's name over its holder's head when it is added or removed. It lives on a screen-space overlay of
/// its scene with its label template, which is the first label of its pool.
class BuffTextManager : public Component {
public:
    static Ref<BuffTextManager> Instance();

    void ShowBuffAdded(Ref<Body> body, BuffID buffID, int level);
    void ShowBuffRemoved(Ref<Body> body, BuffID buffID);
    void ShowCustomText(Ref<Body> body, const std::string& text, Color color);

    /// The localised name, or the kind's own name when the entry is missing.
    static std::string GetBuffDisplayName(BuffID buffID);
    static Color GetBuffColor(BuffID buffID, bool isAdd);

    Ref<Node> textPrefab;

    static constexpr float RiseDistance = 50;
    static constexpr float FloatSeconds = 1;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowText(Ref<Body> body, const std::string& text, Color color);

    std::optional<framework::SelfGrowthPrefab<Node>> textPool;

    RINGPATH_FIELDS(BuffTextManager, Component, textPrefab)
};

} // namespace ringpath::game
