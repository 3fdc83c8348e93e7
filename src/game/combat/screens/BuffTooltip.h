#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

#include <string>

namespace ringpath::engine {
class Canvas;
class Group;
class Label;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

/// The panel that opens beside a tapped row of the health bar's buff list: the buff's name, description and rounds
/// left. One lives under the scene's canvas, made from "UI/BuffTooltip" on first use; a click outside closes it.
class BuffTooltip : public Component, public PointerClickHandler {
public:
    static constexpr std::string_view TemplatePath = "UI/BuffTooltip";
    /// Canvas units between the panel and its row, and kept beside it at the canvas's sides.
    static constexpr float RowGap = 10;
    static constexpr float SideRoom = 5;

    /// The live tooltip, made when there is none; none without a template or a canvas.
    static Ref<BuffTooltip> Instance();
    static Ref<BuffTooltip> CreateInstance();
    /// The live tooltip, or none; never makes one.
    static Ref<BuffTooltip> Existing();

    void Show(const std::string& buffName, const std::string& description, int remainingRounds,
              Ref<RectTransform> targetRect);
    /// Whether the panel is open for this row.
    bool ShowsRow(const Ref<RectTransform>& targetRect) const;
    /// New values for the row it is open for, rebuilt after a round passed: the texts follow the row, without the
    /// pop-in of a fresh tap.
    void Retell(const std::string& buffName, const std::string& description, int remainingRounds,
                Ref<RectTransform> targetRect);
    void Hide();
    /// Below the target, or above it near the canvas's bottom, kept inside the canvas's sides.
    void UpdatePosition(Ref<RectTransform> targetRect);
    /// A click on the panel itself closes it.
    void OnPointerClick(const PointerEvent& event) override;

    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> durationText;
    Ref<RectTransform> tooltipRect;
    Ref<Group> canvasGroup;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void FindCanvas();
    void HideUnlessPointerInside();
    void Present(const std::string& buffName, const std::string& description, int remainingRounds,
                 const Ref<RectTransform>& targetRect);
    void PlaceBeside(Ref<RectTransform> targetRect);

    Ref<Canvas> _parentCanvas;
    Ref<RectTransform> _canvasRect;
    /// The row it was last opened for.
    Ref<RectTransform> _shownFor;

    RINGPATH_FIELDS(BuffTooltip, Component, titleText, descriptionText, durationText, tooltipRect, canvasGroup)
};

} // namespace ringpath::game
