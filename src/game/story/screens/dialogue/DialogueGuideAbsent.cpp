// Local stand-in until the guide's own files are merged.
#include "game/story/screens/dialogue/DialogueCanvas.h"
#include "game/presentation/widgets/HollowMaskImage.h"
namespace ringpath::game {
void DialogueCanvas::ShowWithHighlight(std::string, std::string, HighlightTargetType, std::string, Vector2, Action) {}
void DialogueCanvas::ShowWithHighlightArea(std::string, std::string, HighlightTargetType, std::string, Vector2, Action)
{}
void DialogueCanvas::UpdateHighlightGuide(std::string, std::string, HighlightTargetType, std::string, Vector2, Action,
                                          bool)
{}
// The answer is false for each type and name, so a caller that asks is told that no target is
// pending.
bool DialogueCanvas::IsWaitingForTarget(HighlightTargetType, std::string_view) const
{
    return false;
}
void DialogueCanvas::NotifyTargetClicked() {}
// Only the mask's node is switched off, and a canvas without a mask is left as it is, so the call
// can be repeated at no cost.
void DialogueCanvas::HideHighlightMask()
{
    if (hollowMask)
        hollowMask->GetNode()->SetActive(false);
}
void DialogueCanvas::HandleHighlightClick() {}
void DialogueCanvas::OnHollowAreaClicked() {}
} // namespace ringpath::game
