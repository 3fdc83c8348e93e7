/*
 * Keeps one tooltip panel in a shared slot, fills it with a row's texts and puts it next to that
 * row. Show and Retell both write the texts through Present and then ask PlaceBeside for a
 * position, which UpdatePosition works out a frame later; Show alone adds the pop-in. Hide
 * switches the panel off but leaves it in the slot, ready for the next row. A press outside the
 * panel or a click on it ends in Hide.
 */
#include "game/combat/screens/BuffTooltip.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layouts.h"
#include "framework/timing/UpdateEx.h"

#include <algorithm>

namespace ringpath::game {
namespace {

struct Shared {
    Ref<BuffTooltip> instance;
    Ref<BuffTooltip> prefab;
};

Shared& TooltipSlot()
{
    return Store::Get<Shared>();
}

constexpr float popScale = 0.8f;
constexpr float popSeconds = 0.15f;

struct Edges {
    float left, right, bottom, top;
};

// Takes the least and greatest of the four corners, so the result doesn't depend on their order.
// The first corner seeds the edges, as a start at zero would stretch a rectangle that lies wholly
// to one side of the origin.
Edges EdgesOf(const RectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    Edges edges{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
    for (const Vector3& corner : corners) {
        edges.left = std::min(edges.left, corner.x);
        edges.right = std::max(edges.right, corner.x);
        edges.bottom = std::min(edges.bottom, corner.y);
        edges.top = std::max(edges.top, corner.y);
    }
    return edges;
}

void SetText(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

} // namespace

RINGPATH_REGISTER(BuffTooltip)

Ref<BuffTooltip> BuffTooltip::Instance()
{
    // A failed creation leaves the slot empty, so the result is none and the next call tries
    // again.
    if (!TooltipSlot().instance)
        CreateInstance();
    return TooltipSlot().instance;
}

Ref<BuffTooltip> BuffTooltip::CreateInstance()
{
    Shared& shared = TooltipSlot();
    if (!shared.prefab) {
        shared.prefab = Resources::Load<BuffTooltip>(TemplatePath);
        if (!shared.prefab) {
            Log::Error("[BuffTooltip] 找不到提示框模板 {}", TemplatePath);
            return nullptr;
        }
    }
    const Ref<Canvas> canvas = World::Find<Canvas>();
    if (!canvas) {
        Log::Warning("[BuffTooltip] 无法找到Canvas");
        return nullptr;
    }
    const Ref<BuffTooltip> tooltip = Instantiate(shared.prefab, canvas->GetNode(), Keep::Local);
    tooltip->GetNode()->SetName("BuffTooltip");
    tooltip->GetNode()->MoveToLastSibling();
    shared.instance = tooltip;
    tooltip->_parentCanvas = canvas;
    tooltip->_canvasRect = canvas->GetNode()->Get<RectTransform>();
    tooltip->Hide();
    return tooltip;
}

void BuffTooltip::OnCreate()
{
    TooltipSlot().instance = this;
    FindCanvas();
    Hide();
}

void BuffTooltip::OnDestroy()
{
    // Only the registered tooltip empties the slot, so the end of an older one doesn't unregister
    // its successor.
    if (TooltipSlot().instance == this)
        TooltipSlot().instance = nullptr;
}

void BuffTooltip::FindCanvas()
{
    _parentCanvas = GetNode()->GetInParents<Canvas>();
    _canvasRect = _parentCanvas ? _parentCanvas->GetNode()->Get<RectTransform>() : nullptr;
}

void BuffTooltip::Hide()
{
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        canvasGroup->SetBlocksPointer(false);
    }
    GetNode()->SetActive(false);
}

Ref<BuffTooltip> BuffTooltip::Existing()
{
    return TooltipSlot().instance;
}

void BuffTooltip::Show(const std::string& buffName, const std::string& description, int remainingRounds,
                       Ref<RectTransform> targetRect)
{
    Present(buffName, description, remainingRounds, targetRect);
    if (tooltipRect) {
        const Ref<Node> panel = tooltipRect->GetNode();
        // A pop-in still running from an earlier tap would go on changing the scale, so it is
        // ended before the panel goes back to 0.8. The new one runs on unscaled time and so also
        // plays while the game is slowed.
        Tweens::Kill(panel);
        panel->SetLocalScale(popScale);
        Tweens::Scale(panel, 1, popSeconds).SetEase(Ease::OutBack).Unscaled();
    }
    PlaceBeside(targetRect);
}

bool BuffTooltip::ShowsRow(const Ref<RectTransform>& targetRect) const
{
    // Hide leaves _shownFor as it was, so a matching row alone proves nothing: the panel must be
    // active too.
    return targetRect && GetNode()->IsActiveSelf() && _shownFor == targetRect;
}

void BuffTooltip::Retell(const std::string& buffName, const std::string& description, int remainingRounds,
                         Ref<RectTransform> targetRect)
{
    Present(buffName, description, remainingRounds, targetRect);
    PlaceBeside(targetRect);
}

void BuffTooltip::Present(const std::string& buffName, const std::string& description, int remainingRounds,
                          const Ref<RectTransform>& targetRect)
{
    SetText(titleText, buffName);
    SetText(descriptionText, description);
    // Zero or less reads as permanent, which is how rows without a countdown pass -1; 3 reads as
    // three rounds left.
    SetText(durationText, remainingRounds <= 0 ? "持续时间: 永久" : Format("剩余回合: {0}", remainingRounds));
    _shownFor = targetRect;
    GetNode()->SetActive(true);
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
        canvasGroup->SetBlocksPointer(true);
    }
}

void BuffTooltip::PlaceBeside(Ref<RectTransform> targetRect)
{
    // The panel's size fits the new texts at once; the row's place is known on the next frame.
    if (tooltipRect)
        Layouts::Rebuild(tooltipRect->GetNode());
    framework::UpdateEx::NextFrameRun({this, [this, targetRect] { UpdatePosition(targetRect); }},
                                      framework::UpdateEx::UpdateType::Default,
                                      framework::UpdateEx::TimeType::Unscaled);
}

void BuffTooltip::UpdatePosition(Ref<RectTransform> targetRect)
{
    // A frame has passed since the request, and the row may have been rebuilt or removed by now;
    // without it there is nothing to stand beside.
    if (!targetRect || !_canvasRect || !tooltipRect) {
        Hide();
        return;
    }
    const Edges target = EdgesOf(*targetRect);
    const Edges canvas = EdgesOf(*_canvasRect);
    // The panel's size at its full scale, whatever its pop-in animation has reached.
    const float units = _parentCanvas ? _parentCanvas->ScaleFactor() : 1;
    const float w = tooltipRect->Width() * units / 2;
    const float h = tooltipRect->Height() * units / 2;
    const float gap = RowGap * units;
    const float room = SideRoom * units;

    // With h 40, gap 10 and the canvas's bottom at 0, a row bottom at 100 gives y 50 and a lower
    // edge at 10, which fits. At 80 the lower edge would be -10, so the panel goes above the row.
    float y = target.bottom - h - gap;
    if (y - h < canvas.bottom)
        y = target.top + h + gap;
    float x = (target.left + target.right) / 2;
    if (x - w < canvas.left)
        x = canvas.left + w + room;
    else if (x + w > canvas.right)
        x = canvas.right - w - room;
    tooltipRect->GetNode()->SetPosition(Vector3(x, y, 0));
}

void BuffTooltip::OnUpdate()
{
    if (Input::IsPointerDown(PointerButton::Primary) || Input::IsPointerDown(PointerButton::Secondary))
        framework::UpdateEx::NextFrameRun({this, &BuffTooltip::HideUnlessPointerInside},
                                          framework::UpdateEx::UpdateType::Default,
                                          framework::UpdateEx::TimeType::Unscaled);
}

void BuffTooltip::HideUnlessPointerInside()
{
    // The panel may have closed in the frame since the press.
    if (!GetNode()->IsActive())
        return;
    if (!tooltipRect || !tooltipRect->ContainsScreenPoint(Input::PointerPosition()))
        Hide();
}

void BuffTooltip::OnPointerClick(const PointerEvent&)
{
    Hide();
}

} // namespace ringpath::game
