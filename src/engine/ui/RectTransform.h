#pragma once

#include "engine/render/Affine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Insets.h"
#include "engine/ui/layout/Extent.h"

namespace ringpath::engine {

/// A node's rectangle, which hangs on anchors in its parent's. The node's own position is that of the pivot, so either
/// may be set. Under a canvas the world is the screen: pixels from the bottom left corner, y up.
class RectTransform final : public Component {
public:
    /// The node's own or null, for use within one call.
    static RectTransform* Of(const Node& node) { return node.GetPointer<RectTransform>(); }

    Vector2 AnchorMin() const { return placement.anchors.min; }
    Vector2 AnchorMax() const { return placement.anchors.max; }
    Vector2 Pivot() const { return placement.pivot; }
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    /// How much larger it is than the space between its anchors.
    Vector2 SizeDelta() const { return placement.sizeDelta; }

    // Each of these keeps the other values, so the rectangle may move.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 share);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 delta);

    Vector2 Size() const { return placement.size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// In a row or column this is the size that it asks for, and 0 leaves it to its content.
    void SetSize(Vector2 newSize);
    void SetWidth(float width) { SetLength(AxisX, width); }
    void SetHeight(float height) { SetLength(AxisY, height); }

    /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
    Vector2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vector2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Makes it cover its parent from now on.
    void FillParent(Insets inset = {});

    /// Around the pivot, in the node's own units.
    Rect LocalRect() const { return {-Pivot().x * Width(), -Pivot().y * Height(), Width(), Height()}; }
    Affine ToScreen() const { return Affine::From(GetNode()->LocalToWorld()); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright rectangle around its corners.
    Rect ScreenRect() const { return ToScreen().Bounds(LocalRect()); }
    Vector2 ScreenToLocal(Vector2 point) const { return GetNode()->PointToLocal(Vector3(point, 0)); }
    /// Never while it is scaled to nothing.
    bool ContainsScreenPoint(Vector2 point) const;

private:
    friend class Canvas;
    friend class Layouts;

    /// Everything that a copy carries over.
    struct Placement {
        Anchors anchors;
        Vector2 pivot{0.5f};
        Vector2 anchoredPosition;
        Vector2 sizeDelta{100};
        Vector2 size{100};
        /// The local position that `anchoredPosition` stands for. Whoever moves the node makes the two differ.
        Vector2 placedAt;
        /// What content or code asked for, which no layout overwrites.
        Vector2 statedSize;
    };
    friend struct ValueCodec<Placement>;

    /// What `Layouts` remembers of it.
    struct LayoutCache {
        Extent extents[2];
        bool isMeasured[2]{};
        /// The width for which the height was measured.
        float atWidth = 0;
        bool isStale = false;
        bool isQueued = false;
    };

    void OnLoaded() override;
    void OnPlaced(Keep keep) override;

    void SetLength(Axis axis, float length);
    void StateLength(Axis axis, float length);
    Rect ParentArea() const;
    Vector2 AnchorSpan(const Rect& area) const { return (AnchorMax() - AnchorMin()) * area.Size(); }
    Vector2 AnchorPoint(const Rect& area) const;
    void MoveTo(Vector2 anchored, const Rect& area);
    void Refit() { FitInto(ParentArea()); }
    void FitInto(const Rect& area);
    void Resize(Vector2 newSize);
    void SpreadChange();
    /// For layouts. Both are in the parent's units.
    void Occupy(const Rect& place, const Rect& area);

    Placement placement;
    LayoutCache layout;
    /// In place of its parent's size, for the outermost canvas.
    std::optional<Vector2> screenSize;

    // As content writes it; `OnLoaded` turns this into the placement.
    std::optional<Anchors> anchor;
    std::optional<Vector2> pivot;
    Vector2 pos;
    std::optional<Vector2> size;
    Insets margin;

    RINGPATH_FIELDS(RectTransform, Component, anchor, pivot, pos, size, margin, placement)
};

} // namespace ringpath::engine
