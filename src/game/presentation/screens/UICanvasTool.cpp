/*
 * Opens and closes a screen by scaling its root node with a tween, running the caller's callback
 * at the end. Both directions first turn off pointer blocking on the screen's group; opening turns
 * it on again when the tween completes, unless a tutorial holds the input, while closing switches
 * the node off. A screen without a root gets no tween, and its callback runs at once.
 */
#include "game/presentation/screens/UICanvasTool.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "game/presentation/screens/BaseCanvas.h"
#include "game/story/screens/dialogue/DialogueCanvas.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {
namespace {

/// While a tutorial runs it gives input to the screens it points at; only the dialogue screen, which draws the
/// tutorial, takes it at once.
bool WaitsForTutorial(BaseCanvas& screen)
{
    const TutorialSystem* tutorial = TutorialSystem::Instance();
    return tutorial && tutorial->IsInTutorial() && !dynamic_cast<DialogueCanvas*>(&screen);
}

} // namespace

void UICanvasTool::OpenAnimJuicy_Scale(BaseCanvas& baseCanvas, Action callback, float startScale, float endScale,
                                       float duration, Ease ease)
{
    const Ref<Node> node = baseCanvas.GetNode();
    node->SetActive(true);
    const Ref<Group> group = baseCanvas.GetGroup();
    if (group)
        group->SetBlocksPointer(false);
    const Ref<Node> root = baseCanvas.Root();
    if (!root) {
        callback();
        return;
    }
    root->SetLocalScale(startScale);
    // A tween still running on this root, say from a close cut short, would pull the scale against
    // the new one.
    Tweens::Kill(root);
    const Ref<BaseCanvas> screen(&baseCanvas);
    Tweens::Scale(root, endScale, duration).SetEase(ease).Unscaled().OnComplete(screen, [screen, callback] {
        if (const Ref<Group> opened = screen->GetGroup()) {
            // The tutorial is asked for when the tween completes, not when it starts, so one that
            // began during the animation still holds the input back.
            if (!WaitsForTutorial(*screen))
                opened->SetBlocksPointer(true);
        } else
            Log::Warning("{} No Group", screen->GetNode()->Name());
        callback();
    });
}

void UICanvasTool::CloseAnimJuicy_Scale(BaseCanvas& baseCanvas, Action callback, float startScale, float endScale,
                                        float duration, Ease ease)
{
    const Ref<Node> node = baseCanvas.GetNode();
    node->SetLocalScale(startScale);
    if (const Ref<Group> group = baseCanvas.GetGroup())
        group->SetBlocksPointer(false);
    const Ref<Node> root = baseCanvas.Root();
    if (!root) {
        node->SetActive(false);
        callback();
        return;
    }
    Tweens::Kill(root);
    Tweens::Scale(root, endScale, duration).SetEase(ease).Unscaled().OnComplete(node, [node, callback] {
        // The node goes off before the callback, which therefore finds the screen already closed.
        node->SetActive(false);
        callback();
    });
}

} // namespace ringpath::game
