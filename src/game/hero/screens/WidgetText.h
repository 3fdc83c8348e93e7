#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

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

} // namespace ringpath::game
