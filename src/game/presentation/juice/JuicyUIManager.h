#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace ringpath::game {

/// Gives press feedback to every button under a node, except those marked as excluded and those whose names say that
/// they are backgrounds or masks.
class JuicyUIManager : public Component {
public:
    bool applyOnAwake = true;
    bool includeInactive = true;

    void ApplyToAllButtons();
    static void ApplyToAllButtons(Ref<Node> root, bool includeInactive);
    static bool IsExcludedByName(std::string_view name);

private:
    void OnCreate() override;

    RINGPATH_FIELDS(JuicyUIManager, Component, applyOnAwake, includeInactive)
};

} // namespace ringpath::game
