/*
 * Shows a target's health as stacked strips, working from two numbers: the health seen last frame,
 * which reveals damage, and a trailing value that sinks towards the health. Each update turns a
 * drop into flashes, drains the trailing value, paints four layers and the flashes, then sorts
 * them all by one shared order number. Strip n uses the orders 3n to 3n + 2: trailing part,
 * health, flash. A countdown, restarted while there is life to show, decides whether the root is
 * visible.
 */
#include "HPBar.h"

#include "engine/core/Math.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/widgets/IHPBar.h"

#include <algorithm>
#include <cmath>

namespace ringpath::game {
namespace {

struct HPBarSingleton {
    Ref<HPBar> instance;
};

/// A flash is drawn just above the strip it lies in.
constexpr int FlashOrder(int strip)
{
    return 3 * strip + 2;
}

} // namespace

RINGPATH_REGISTER(HPBar)

Ref<HPBar> HPBar::singleton()
{
    return Store::Get<HPBarSingleton>().instance;
}

void HPBar::OnCreate()
{
    Store::Get<HPBarSingleton>().instance = this;
    // The countdown begins as finished, so the bar is hidden until a target restarts it.
    deathAndNullCountdown.CountDownOverRightNow();
}

void HPBar::OnDestroy()
{
    // A bar created later may have taken the place, and must not be cleared by the older one's
    // end.
    if (HPBarSingleton* stored = Store::Find<HPBarSingleton>(); stored && stored->instance == this)
        stored->instance = nullptr;
}

void HPBar::SetTarget(Ref<IHPBar> newTarget)
{
    if (!newTarget) {
        _target = nullptr;
        deathAndNullCountdown.CountDownOverRightNow();
        return;
    }
    if (newTarget == _target)
        return;
    // Both values start at the new target's health; otherwise the difference from the former
    // target would show as damage.
    _lastCurrentValue = _currentHiddenValue = newTarget->currentValue();
    ClearFlashes();
    _target = newTarget;
    deathAndNullCountdown.Flush();
    if (frame) {
        const bool isLarge = newTarget->viewType() == 1;
        // The width follows the maximum health up to 100: a maximum of 40 gives 240 by 30, or 360
        // by 40 for the large view.
        frame->SetSize({std::min(newTarget->maxValue(), 100.0f) * (isLarge ? 9.0f : 6.0f), isLarge ? 40.0f : 30.0f});
    }
}

float HPBar::StripSize(const IHPBar& target) const
{
    return std::min(target.maxValue(), HP_NODE);
}

int HPBar::StripIndex(float value, float stripSize) const
{
    // With strips of 50, a health of 120 lies in strip 2 with a fill of 0.4. A value below zero
    // gives a negative strip, whose layers are then hidden.
    return stripSize > 0 ? FloorToInt(value / stripSize) : 0;
}

float HPBar::StripFill(float value, float stripSize) const
{
    return stripSize > 0 ? value / stripSize - static_cast<float>(StripIndex(value, stripSize)) : 0;
}

int HPBar::GetSortingOrder(float value) const
{
    return _target ? 3 * StripIndex(value, StripSize(*_target)) : 0;
}

Color HPBar::StripColor(int strip, bool isHalfBright) const
{
    // The colours repeat: with three of them, strip 4 takes colour 1. The cast needs a strip of 0
    // or more, which holds because PaintLayers asks for colours only where the order is not
    // negative.
    Color color = barColor.empty() ? Color::white : barColor[static_cast<std::size_t>(strip) % barColor.size()];
    if (isHalfBright)
        color = {color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, color.a};
    return color;
}

void HPBar::OnUpdate()
{
    // This stands before the target check so that the bar can still hide once its target is gone.
    if (root)
        root->SetActive(!deathAndNullCountdown.isCountdownOver());
    if (!_target)
        return;
    const IHPBar& target = *_target;
    const float health = target.currentValue();
    const float stripSize = StripSize(target);
    // The trailing value counts as life too, so the bar does not run out its time while a last
    // large hit is still draining.
    if (health > 0.01f || _currentHiddenValue > 1)
        deathAndNullCountdown.Flush();

    const int strip = StripIndex(health, stripSize);
    if (hpStripCount) {
        hpStripCount->SetText(std::to_string(strip + 1));
        hpStripCount->SetEnabled(strip > 0);
    }
    // AddFlashes reads the old health from `_lastCurrentValue`, so that field may be renewed only
    // afterwards.
    if (health - _lastCurrentValue < -0.01f)
        AddFlashes(health, stripSize);
    _lastCurrentValue = health;
    DrainTrailingValue(health);
    // The order matters: the layers use the value just drained, and Reorder needs both the orders
    // set here and the images that PaintFlashes makes.
    PaintLayers(health, stripSize);
    PaintFlashes();
    Reorder();
    if (protraitImage)
        if (const Ref<Sprite> portrait = target.protraitSprite())
            protraitImage->SetSprite(portrait);
}

void HPBar::AddFlashes(float health, float stripSize)
{
    const float now = Time::Now();
    const int oldStrip = StripIndex(_lastCurrentValue, stripSize);
    const float oldFill = StripFill(_lastCurrentValue, stripSize);
    const auto add = [&](float start, float end, int order) {
        whiteShackList.push_back({.startRatio = std::clamp(start, 0.0f, 1.0f),
                                  .endRatio = std::clamp(end, 0.0f, 1.0f),
                                  .timePoint = now,
                                  .sortingOrder = order});
    };
    if (StripIndex(health, stripSize) == oldStrip) {
        // A fall from 120 to 110 flashes from 0.2 to 0.4 on strip 2.
        add(StripFill(health, stripSize), oldFill, FlashOrder(oldStrip));
        return;
    }
    add(0, oldFill, FlashOrder(oldStrip));
    // A fall from 120 to 90 flashes 0 to 0.4 on strip 2, then 0.4 + 1 - 30 / 50 = 0.8 to 1 on
    // strip 1. A deeper fall flashes the whole of strip 1 and nothing below it.
    add(std::max(oldFill + 1 - (_lastCurrentValue - health) / stripSize, 0.0f), 1, FlashOrder(oldStrip - 1));
}

void HPBar::DrainTrailingValue(float health)
{
    const float delta = Time::Delta();
    const float gap = health - _currentHiddenValue;
    // Each frame closes a tenfold share of the gap per second, at most 1000 points per second: a
    // gap of 30 at 0.016 seconds gives 4.8.
    const float step = std::min(std::abs(gap) * std::clamp(10 * delta, 0.0f, 1.0f), 1000 * delta);
    _currentHiddenValue += gap > 0 ? step : gap < 0 ? -step : 0;
    // Healing lifts the trailing value at once. It never ends below the health, so the drained
    // share in PaintLayers is not negative.
    _currentHiddenValue = std::max(_currentHiddenValue, health);
}

void HPBar::PaintLayers(float health, float stripSize)
{
    const int strip = StripIndex(_currentHiddenValue, stripSize);
    const float fill = StripFill(_currentHiddenValue, stripSize);
    const float drained = stripSize > 0 ? (_currentHiddenValue - health) / stripSize : 0;
    struct Layer {
        float fill;
        int order;
        int strip;
        bool isHalfBright;
    };
    // With a trailing value of 120 and a health of 90, the fill is 0.4 and the drained share 0.6:
    // strip 1 shows 0.8 in full colour over its dim layer, and strip 2 shows only a dim 0.4.
    const std::array<Layer, LayerCount> layers{{
        {1, 3 * strip - 3, strip - 1, true},
        {std::clamp(fill + 1 - drained, 0.0f, 1.0f), 3 * strip - 2, strip - 1, false},
        {fill, 3 * strip, strip, true},
        {std::clamp(fill - drained, 0.0f, 1.0f), 3 * strip + 1, strip, false},
    }};
    for (std::size_t i = 0; i < LayerCount; ++i) {
        barFillAmount[i] = layers[i].fill;
        barOrder[i] = layers[i].order;
        const Ref<Image> image = i < barImage.size() ? barImage[i] : Ref<Image>();
        if (!image)
            continue;
        // In the lowest strip there is nothing beneath, so both back layers have negative orders
        // and are switched off.
        const bool isShown = layers[i].order >= 0;
        image->GetNode()->SetActive(isShown);
        if (!isShown)
            continue;
        image->SetFillAmount(layers[i].fill);
        image->SetColor(StripColor(layers[i].strip, layers[i].isHalfBright));
    }
}

void HPBar::PaintFlashes()
{
    const float now = Time::Now();
    std::erase_if(whiteShackList, [&](WhiteShackData& flash) {
        const float age = now - flash.timePoint;
        // A negative order belongs to a strip below zero; such a flash is dropped before it gets
        // an image.
        if (flash.sortingOrder < 0 || age > FlashLife) {
            if (flash.targetImage)
                flash.targetImage->GetNode()->Destroy();
            return true;
        }
        if (!flash.targetImage)
            flash.targetImage = MakeFlashImage(flash);
        // The flash is fully transparent after 0.2 seconds, though its image is kept until 0.5.
        if (flash.targetImage)
            flash.targetImage->SetColor(Color::white.WithAlpha(std::max(1 - age / FlashFade, 0.0f)));
        return false;
    });
}

Ref<Image> HPBar::MakeFlashImage(const WhiteShackData& flash) const
{
    const Ref<Image> back = barImage.empty() ? Ref<Image>() : barImage[0];
    if (!back)
        return nullptr;
    const Ref<Image> image = Instantiate(back, back->GetNode()->Parent());
    // The copied back layer may be switched off at this moment, as it is in the lowest strip.
    image->GetNode()->SetActive(true);
    image->SetFillAmount(1);
    // The flash spans its share of the back layer's width, wherever that layer lies in its parent.
    const Ref<RectTransform> from = back->GetNode()->Get<RectTransform>();
    const Ref<RectTransform> to = image->GetNode()->Get<RectTransform>();
    if (from && to) {
        const float left = from->OffsetMin().x;
        const float inset = from->OffsetMax().x - left;
        // The offsets are shared out like the anchors: if the back layer has side offsets of 10
        // and -10, a flash from 0.5 to 1 gets 0 and -10, and so keeps inside that layer's margins.
        to->SetAnchors({flash.startRatio, from->AnchorMin().y}, {flash.endRatio, from->AnchorMax().y});
        to->SetOffsets({left + inset * flash.startRatio, from->OffsetMin().y},
                       {left + inset * flash.endRatio, from->OffsetMax().y});
    }
    return image;
}

void HPBar::Reorder()
{
    struct Drawn {
        int order;
        Ref<Node> node;
    };
    std::vector<Drawn> drawn;
    for (std::size_t i = 0; i < std::min<std::size_t>(barImage.size(), LayerCount); ++i)
        if (barImage[i] && barOrder[i] >= 0)
            drawn.push_back({barOrder[i], barImage[i]->GetNode()});
    for (const WhiteShackData& flash : whiteShackList)
        if (flash.targetImage)
            drawn.push_back({flash.sortingOrder, flash.targetImage->GetNode()});
    // Flashes of equal order keep their list order, so the newer one is drawn on top.
    std::ranges::stable_sort(drawn, {}, &Drawn::order);
    // Indices are given out from the back upwards, so placing a later node does not shift those
    // already placed.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        drawn[i].node->SetSiblingIndex(static_cast<int>(i));
}

void HPBar::ClearFlashes()
{
    for (const WhiteShackData& flash : whiteShackList)
        if (flash.targetImage)
            flash.targetImage->GetNode()->Destroy();
    whiteShackList.clear();
}

} // namespace ringpath::game
