#pragma once

#include "engine/ui/layout/LayoutElement.h"

namespace ringpath::engine {

/// Places its node's children, in their order. Those that are switched off or ignored take no place. Once it is
/// disabled they stay where they are.
class Layout : public UiComponent {
public:
    Insets Padding() const { return padding; }
    void SetPadding(Insets newPadding) { SetLayoutField(padding, newPadding); }
    /// Where the children gather when there is room to spare: (0, 1) is the top left.
    Vector2 Alignment() const { return align.Center(); }

    /// What its children ask for together, with the padding. `width` counts only for the height.
    Extent Measure(Axis axis, float width) const;
    /// For `Layouts`.
    void Arrange(const Rect& area) const { ArrangeChildren(padding.Inside(area), area); }

    static bool TakesPlace(const Node& child)
    {
        if (!child.IsActiveSelf())
            return false;
        const LayoutElement* element = EnabledOn<LayoutElement>(child);
        return !element || !element->IsIgnored();
    }

protected:
    explicit Layout(Vector2 alignment) : align(Anchors::At(alignment)) {}

    virtual Extent MeasureChildren(Axis axis, float innerWidth) const = 0;
    virtual void ArrangeChildren(const Rect& inner, const Rect& area) const = 0;

    /// Calls `visit` with the rectangle of each child that takes a place.
    template <class Visit>
    void ForEachMember(Visit visit) const
    {
        for (const auto& child : GetNode()->ChildSpan())
            if (RectTransform* rect = TakesPlace(*child) ? RectTransform::Of(*child) : nullptr)
                visit(*rect);
    }

private:
    void OnEnable() override { MarkLayoutChanged(); }
    void OnDisable() override { MarkLayoutChanged(); }
    void OnChildrenChanged() override { MarkLayoutChanged(); }
    void OnRectChanged() override;

    Insets padding;
    Anchors align;

    RINGPATH_FIELDS(Layout, UiComponent, padding, align)
};

} // namespace ringpath::engine
