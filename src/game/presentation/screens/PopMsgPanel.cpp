/*
 * Shows toasts and floating texts on one panel, made on demand from a template that is loaded
 * once. Each message takes a unit from a pool, animates it in unscaled time and hands it back
 * through a delayed call. Toasts are also listed in `shown` under a serial number, because they
 * can be retired early; floating texts run their full time.
 */
#include "game/presentation/screens/PopMsgPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace ringpath::game {
namespace {

struct PanelSlot {
    Ref<PopMsgPanel> loaded;
    Ref<PopMsgPanel> live;
};

constexpr float fadeInSeconds = 0.2f;
constexpr float fadeOutSeconds = 0.3f;
constexpr float slideSeconds = 0.2f;
/// Room kept beside a floating text at the screen's edges, in pixels.
constexpr float edgeRoom = 20;
constexpr float riseShareOfScreen = 0.08f;

Ref<Label> FirstText(const Ref<Node>& node)
{
    return node->GetInChildren<Label>(Search::IncludeInactive);
}

} // namespace

RINGPATH_REGISTER(PopMsgPanel)

Ref<PopMsgPanel> PopMsgPanel::Load()
{
    PanelSlot& slot = Store::Get<PanelSlot>();
    // A failed load leaves the slot empty, so the next call tries again and logs the error again.
    if (!slot.loaded) {
        slot.loaded = Resources::Load<PopMsgPanel>("UI/PopMsgPanel");
        if (!slot.loaded)
            Log::Error("界面无法加载：UI/PopMsgPanel");
    }
    return slot.loaded;
}

Ref<PopMsgPanel> PopMsgPanel::Singleton()
{
    PanelSlot& slot = Store::Get<PanelSlot>();
    if (!slot.live)
        if (const Ref<PopMsgPanel> loaded = Load())
            slot.live = Instantiate(loaded);
    return slot.live;
}

void PopMsgPanel::ShowMsg(const std::string& text, float duration, bool)
{
    Log::Info("[PopMsgPanel] ShowMsg: {}", text);
    if (const Ref<PopMsgPanel> panel = Singleton())
        panel->Show(text, duration);
}

void PopMsgPanel::PopMsg(const std::string& text, Vector3 rectTransformPosition, float duration, float upSpeed,
                         bool showTop)
{
    if (const Ref<PopMsgPanel> panel = Singleton())
        panel->Pop(text, rectTransformPosition, duration, upSpeed, showTop);
}

void PopMsgPanel::Init()
{
    // Both `Show` and `Pop` call this before they dereference a pool, and the flag keeps later
    // calls from making the pools anew.
    if (std::exchange(isInit, true))
        return;
    lines.emplace(line, true);
    pops.emplace(pop, true);
    pops_uiTop.emplace(pop_uiTop, true);
}

void PopMsgPanel::Show(const std::string& text, float duration)
{
    Init();
    // `Retire` erases the front entry even when its node is gone, so the loop ends. With four
    // lines up, a fifth toast removes the oldest.
    while (static_cast<int>(shown.size()) >= MaxLines)
        Retire(shown.front().second);
    const Ref<Node> unit = lines->GetNext(true);
    // A line taken again from the pool goes below the others, so that the newest toast is always the last.
    unit->MoveToLastSibling();
    // Nodes are reused, so a node cannot identify a toast. If toast 1 is retired early and its
    // node then shows toast 5, the delayed call of toast 1 finds no serial 1 and leaves toast 5
    // alone.
    const int serial = ++lastSerial;
    shown.emplace_back(unit, serial);
    const Ref<Node> moving = unit->ChildCount() > 0 ? unit->Child(0) : unit;
    if (const Ref<Label> label = FirstText(moving))
        label->SetText(text);

    moving->SetLocalPosition({0, -LineHeight, 0});
    Tweens::LocalMoveY(moving, 0, slideSeconds).Unscaled();

    const Ref<Group> group = unit->GetOrAdd<Group>();
    // A fade left on a reused line would otherwise fight the new one over the alpha.
    Tweens::Kill(group);
    group->SetAlpha(0);
    Tweens::Fade(group, 1, fadeInSeconds).Unscaled();
    // A toast shorter than its fade fades for all of its time.
    const float fadeOut = std::min(fadeOutSeconds, duration);
    // A toast of 2 seconds starts to fade out at 1.7 and is gone at 2.
    Tweens::Fade(group, 0, fadeOut).SetDelay(duration - fadeOut).Unscaled();

    Tweens::DelayedCall(this, duration, [this, serial] { Retire(serial); }).Unscaled();
}

void PopMsgPanel::Retire(int serial)
{
    const auto found = std::ranges::find(shown, serial, &std::pair<Ref<Node>, int>::second);
    if (found == shown.end())
        return;
    // The node is copied out first, since erasing invalidates `found`.
    const Ref<Node> unit = found->first;
    shown.erase(found);
    if (!unit)
        return;
    // This must pick the same node as `Show` does, so that the slide is stopped and the offset
    // reset on the one that moved.
    const Ref<Node> moving = unit->ChildCount() > 0 ? unit->Child(0) : unit;
    Tweens::Kill(moving);
    if (const Ref<Group> group = unit->Get<Group>())
        Tweens::Kill(group);
    moving->SetLocalPosition({});
    lines->DestroyOnGC(unit);
}

void PopMsgPanel::Pop(const std::string& text, Vector3 position, float duration, float upSpeed, bool showTop)
{
    Init();
    Pool& from = showTop ? *pops_uiTop : *pops;
    const Ref<Node> unit = from.GetNext(true);
    float textWidth = 0;
    if (const Ref<Label> label = FirstText(unit)) {
        label->SetText(text);
        const Ref<Canvas> canvas = unit->GetInParents<Canvas>();
        // The scale turns canvas units into pixels: a width of 200 at scale 1.5 is 300, so the
        // centre stays at least 150 + 20 = 170 pixels from either side.
        textWidth = label->PreferredWidth() * (canvas ? canvas->ScaleFactor() : 1);
    }
    position.x = ClampToScreen(position.x, textWidth / 2 + edgeRoom);
    unit->SetPosition(position);
    // `upSpeed` scales the distance, not the time: on a screen 1080 pixels high, 1 gives a rise of
    // 86.4 pixels and 2 gives 172.8, both over `duration`.
    const float rise = static_cast<float>(Screen::Height()) * riseShareOfScreen * upSpeed;
    Tweens::Move(unit, position + Vector3(0, rise, 0), duration).Unscaled();
    // The captured pool is a member of this panel, so the call must not run after the panel is
    // gone.
    Tweens::DelayedCall(this, duration, [unit, &from] { from.DestroyOnGC(unit); }).Unscaled();
}

float PopMsgPanel::ClampToScreen(float x, float halfWidth)
{
    const auto width = static_cast<float>(Screen::Width());
    if (x - halfWidth < 0)
        return halfWidth;
    if (x + halfWidth > width)
        return width - halfWidth;
    return x;
}

} // namespace ringpath::game
