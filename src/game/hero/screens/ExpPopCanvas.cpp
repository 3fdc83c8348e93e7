/*
 * Shows one experience gain as a chain of tweens: Display unfolds the popup, PlayExpAnimation
 * counts the number and the bar, and Hide fades it out. The gain must already be in the level
 * system's CurrentExp when Show is called, because the old value is found by subtracting it.
 */
#include "game/hero/screens/ExpPopCanvas.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/ProcessSingleton.h"
#include "game/presentation/widgets/SlicedFilledImage.h"

#include <algorithm>

namespace ringpath::game {
namespace {

constexpr int sortOrder = 100;

} // namespace

RINGPATH_REGISTER(ExpPopCanvas)

ExpPopCanvas* ExpPopCanvas::Instance()
{
    return ProcessSingleton<ExpPopCanvas>::Get();
}

void ExpPopCanvas::Show(int expGained)
{
    if (!Instance()) {
        const Ref<ExpPopCanvas> original = Resources::Load<ExpPopCanvas>("UI/ExpPopCanvas");
        if (!original) {
            Log::Warning("[ExpPopCanvas] 未找到预制体");
            return;
        }
        Instantiate(original);
    }
    // Asked for again because a new copy registers itself in OnCreate; Instantiate's result is not
    // used.
    if (ExpPopCanvas* popup = Instance())
        popup->Display(expGained);
}

void ExpPopCanvas::OnCreate()
{
    // A copy that fails to claim the place stops here, before it is kept across scenes.
    if (!ProcessSingleton<ExpPopCanvas>::Claim(this))
        return;
    GetNode()->KeepAcrossScenes();
    if (const Ref<Canvas> canvas = GetNode()->Get<Canvas>())
        canvas->SetSortingOrder(sortOrder);
    GetNode()->SetActive(false);
}

void ExpPopCanvas::OnDestroy()
{
    ProcessSingleton<ExpPopCanvas>::Release(this);
}

void ExpPopCanvas::StopAnimations()
{
    // The tweens run on three targets, and each must be stopped. A leftover delayed Hide would
    // close the next gain's popup early.
    Tweens::Kill(this);
    if (animRoot)
        Tweens::Kill(Ref<Node>(animRoot));
    if (canvasGroup)
        Tweens::Kill(Ref<Group>(canvasGroup));
}

void ExpPopCanvas::Display(int expGained)
{
    const HeroLevelSystem* levels = HeroLevelSystem::Instance();
    if (!levels)
        return;
    const int newExp = levels->CurrentExp;
    const int oldExp = newExp - expGained;
    const int required = levels->ExpRequired();
    if (levelText)
        levelText->SetText(Format("等级{0}", levels->Level));
    StopAnimations();
    GetNode()->SetActive(true);
    // The last fade left the group at zero.
    if (canvasGroup)
        canvasGroup->SetAlpha(1);
    if (animRoot) {
        animRoot->SetLocalScale(Vector3(1, 0, 1));
        Tweens::Scale(Ref<Node>(animRoot), Vector3(1), expandDuration)
            .SetEase(Ease::OutBack)
            .OnComplete(this, [this, oldExp, newExp, required] { PlayExpAnimation(oldExp, newExp, required); });
    } else {
        PlayExpAnimation(oldExp, newExp, required);
    }
    // Counted from now, not from the end of the count: by default 0.25 s of unfolding and 0.5 s of
    // counting lie within the 2 s.
    Tweens::DelayedCall(this, showDuration, [this] { Hide(); });
}

void ExpPopCanvas::PlayExpAnimation(int oldExp, int newExp, int required)
{
    // A gain larger than the current experience would start below zero: 10 now after a gain of 30
    // gives -20, shown as 0.
    _displayExp = std::max(oldExp, 0);
    const auto write = [this, required](int shown) {
        _displayExp = shown;
        if (expText)
            expText->SetText(Format("{0}/{1}", shown, required));
    };
    write(_displayExp);
    Tweens::Value(this, _displayExp, newExp, animDuration, write).SetEase(Ease::OutCubic);
    if (!expFillImage)
        return;
    // With 120 of 100 after a gain of 30, the shares run from 0.9 to 1.2 and are cut to 1 when
    // drawn, while the text counts on to 120/100.
    const float target = required > 0 ? static_cast<float>(newExp) / static_cast<float>(required) : 0;
    const float start = required > 0 ? std::max(0.0f, static_cast<float>(oldExp) / static_cast<float>(required)) : 0;
    // Beyond the requirement the bar stays full: the experience waits for a level-up by hand.
    expFillImage->SetFillAmount(std::min(target, 1.0f));
    const Ref<SlicedFilledImage> bar = expFillImage;
    const auto second = [bar](float share) {
        if (!bar)
            return;
        bar->opFillAmount = std::min(share, 1.0f);
        bar->MarkMeshDirty();
    };
    // Drawn once before the tween, so the moving fill starts at the old share while the main fill
    // already stands at the new one.
    second(start);
    Tweens::Value(this, start, target, animDuration, second).SetEase(Ease::OutCubic);
}

void ExpPopCanvas::Hide()
{
    if (!canvasGroup) {
        GetNode()->SetActive(false);
        return;
    }
    Tweens::Fade(Ref<Group>(canvasGroup), 0.0f, fadeDuration).OnComplete(this, [this] { GetNode()->SetActive(false); });
}

} // namespace ringpath::game
