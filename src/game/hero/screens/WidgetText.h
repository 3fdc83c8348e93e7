#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

#include <concepts>
#include <string>

namespace ringpath::game {

/// Writes a label that a template may leave out.
inline void SetTextIfAny(const OptionalRef<Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

/// Shows or hides a node that a template may leave out.
inline void SetShownIfAny(const OptionalRef<Node>& node, bool shown)
{
    if (node)
        node->SetActive(shown);
}

/// Shows or hides the node of a component that a template may leave out.
template <std::derived_from<Component> T>
void SetShownIfAny(const OptionalRef<T>& component, bool shown)
{
    if (component)
        component->GetNode()->SetActive(shown);
}

} // namespace ringpath::game
