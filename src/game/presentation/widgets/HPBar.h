#pragma once

#include "engine/core/Color.h"
#include "framework/component/QorBehaviour.h"
#include "framework/timing/Countdown.h"

#include <array>
#include <vector>

namespace ringpath::engine {
class Image;
class Label;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

class IHPBar;

/// A large health bar for one target, a boss say: the health is cut into strips of at most 50 points, each drawn in
/// its own colour over the strip below, with a count of the strips left, a portrait, a darker trailing part that
/// drains after damage and short white flashes over what was just lost. The scene places it; it stays hidden until
/// it is given a target.
class HPBar : public framework::QorBehaviour {
public:
    static constexpr float HP_NODE = 50;
    static constexpr int LayerCount = 4;
    /// The visibility outlasts the last sign of life by this, in seconds of game time.
    static constexpr float LingerTime = 1;
    static constexpr float FlashLife = 0.5f;
    static constexpr float FlashFade = 0.2f;

    /// One white flash over the span of a strip that was just lost.
    struct WhiteShackData {
        float startRatio = 0;
        float endRatio = 0;
        float timePoint = 0;
        int sortingOrder = 0;
        /// Made on first display.
        Ref<Image> targetImage;
    };

    /// The last bar created.
    static Ref<HPBar> singleton();

    /// None while the bar has no target, or once its target is gone.
    Ref<IHPBar> target() const { return _target; }
    /// None hides the bar on the next frame; the same target changes nothing.
    void SetTarget(Ref<IHPBar> newTarget);

    /// 3 x the strip index of the value; nothing calls it.
    int GetSortingOrder(float value) const;
    float CurrentHiddenValue() const { return _currentHiddenValue; }
    const std::vector<WhiteShackData>& WhiteFlashes() const { return whiteShackList; }

    OptionalRef<Node> root;
    /// The strip layers from the back: the strip below at half brightness, the strip below, the trailing part of the
    /// current strip at half brightness, the current strip: four, filling the width of the parent that they share, in
    /// whose children's order they are drawn.
    std::vector<Ref<Image>> barImage;
    /// Used in turn, strip by strip.
    std::vector<Color> barColor;
    OptionalRef<RectTransform> frame;
    OptionalRef<Label> hpStripCount;
    OptionalRef<Image> protraitImage;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    float StripSize(const IHPBar& target) const;
    int StripIndex(float value, float stripSize) const;
    float StripFill(float value, float stripSize) const;
    Color StripColor(int strip, bool isHalfBright) const;
    void AddFlashes(float health, float stripSize);
    void DrainTrailingValue(float health);
    void PaintLayers(float health, float stripSize);
    void PaintFlashes();
    void Reorder();
    Ref<Image> MakeFlashImage(const WhiteShackData& flash) const;
    void ClearFlashes();

    Ref<IHPBar> _target;
    std::array<float, LayerCount> barFillAmount{};
    std::array<int, LayerCount> barOrder{};
    std::vector<WhiteShackData> whiteShackList;
    float _lastCurrentValue = 0;
    float _currentHiddenValue = 0;
    framework::Countdown deathAndNullCountdown{LingerTime};

    RINGPATH_FIELDS(HPBar, framework::QorBehaviour, root, barImage, barColor, frame, hpStripCount, protraitImage)
};

} // namespace ringpath::game
