/*
 * Walks the buttons under a node and adds a JuicyButton to those that pass the checks. It runs
 * over its own node on creation if asked to, and BaseCanvas uses the static overload for a
 * screen's buttons.
 */
#include "game/presentation/juice/JuicyUIManager.h"

#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/presentation/juice/JuicyButton.h"
#include "game/presentation/juice/JuicyButtonExclude.h"

namespace ringpath::game {

RINGPATH_REGISTER(JuicyUIManager)

void JuicyUIManager::OnCreate()
{
    if (applyOnAwake)
        ApplyToAllButtons();
}

void JuicyUIManager::ApplyToAllButtons()
{
    ApplyToAllButtons(GetNode(), includeInactive);
}

void JuicyUIManager::ApplyToAllButtons(Ref<Node> root, bool includeInactive)
{
    if (!root)
        return;
    for (const Ref<Button>& button :
         root->GetAllInChildren<Button>(includeInactive ? Search::IncludeInactive : Search::ActiveOnly)) {
        const Ref<Node> node = button->GetNode();
        // A button that already has the component is passed over, so the walk can be repeated
        // after new buttons were added.
        if (!node->Get<JuicyButton>() && !node->Get<JuicyButtonExclude>() && !IsExcludedByName(node->Name()))
            node->Add<JuicyButton>();
    }
}

bool JuicyUIManager::IsExcludedByName(std::string_view name)
{
    if (name.empty())
        return false;
    // Lowered first, so case doesn't matter. A part matches anywhere in the name: "BtnFeedback" is
    // excluded as well as "Back".
    const std::string lower = Text::ToLower(name);
    // "background" holds "back".
    return std::ranges::any_of(std::array{"bg", "back", "mask"},
                               [&](std::string_view part) { return lower.find(part) != std::string::npos; });
}

} // namespace ringpath::game
