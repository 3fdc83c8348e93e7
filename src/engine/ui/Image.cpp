/*
 * Shapes an image's mesh and paints it with the sprite that is shown. CoveredRect settles the
 * area, and OnPopulateMesh fills it with a sector or with a grid made of one strip for each axis.
 * KeepsSpriteScale says whether the sprite keeps its own scale or stretches over the area. The
 * area, the mesh and the painting all ask it, so they must get the same answer.
 */
#include "engine/ui/Image.h"

#include "engine/core/Math.h"
#include "engine/ui/ImageMesh.h"

namespace ringpath::engine {
namespace {

/// Stretches an upright transform by less than a pixel, so that the rectangle's corners land on whole ones.
Affine SnappedToPixels(const Affine& toScreen, const Rect& rect)
{
    // A turned or skewed rectangle has no edges along the pixels to snap, and an empty one would
    // mean dividing by zero below.
    if (toScreen.xAxis.y != 0 || toScreen.yAxis.x != 0 || rect.IsEmpty())
        return toScreen;
    // A left edge at 3.7 with a width of 10.4 goes to 4 and 10, so the right edge lands on 14.
    const Vector2 min = glm::floor(toScreen(rect.Min()) + 0.5f);
    // Rounded apart from the corner, so that it does not flicker while it moves.
    const Vector2 scale = glm::round(toScreen.Direction(rect.Size())) / rect.Size();
    // A side that rounds to no pixels would make the image vanish, so it stays unsnapped.
    if (scale.x == 0 || scale.y == 0)
        return toScreen;
    // The offset makes up for the scaling, so that the rectangle's lower corner lands exactly on
    // `min`.
    return {{scale.x, 0}, {0, scale.y}, min - rect.Min() * scale};
}

} // namespace

RINGPATH_REGISTER(Image)

void Image::OnLoaded()
{
    // Paint divides by this.
    Require(pixelsPerUnit > 0, "an image's pixelsPerUnit must be above 0");
    // Passes the loaded amount through the setter, which clamps it to 0 to 1.
    SetFillAmount(fillAmount);
}

void Image::SetStateSprite(OptionalRef<Sprite> replacement)
{
    Reshape(stateSprite, replacement);
}

void Image::SetFillAmount(float share)
{
    Reshape(fillAmount, Clamp01(share));
}

bool Image::KeepsSpriteScale() const
{
    switch (GetType()) {
    case ImageType::Simple: return false;
    case ImageType::Sliced: return HasBorder();
    case ImageType::Tiled: return static_cast<bool>(ShownSprite());
    case ImageType::Filled: return HasBorder() && fillMethod != FillMethod::Radial;
    }
    return false;
}

Rect Image::CoveredRect() const
{
    const Rect rect = overhang.Around(LocalRect());
    if (!preserveAspect || !ShownSprite() || KeepsSpriteScale())
        return rect;
    const Vector2 ratio = rect.Size() / ShownSprite()->Size();
    // The smaller ratio makes the sprite fit both ways: 100 by 50 in a square of 200 has ratios 2
    // and 4, and covers 200 by 100 in the middle.
    const Vector2 half = ShownSprite()->Size() * std::min(ratio.x, ratio.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

void Image::OnPopulateMesh(DrawMesh& toFill)
{
    const Rect rect = CoveredRect();
    if (Alpha() <= 0 || rect.IsEmpty())
        return;
    const bool isFilled = GetType() == ImageType::Filled;
    if (isFilled && fillMethod == FillMethod::Radial) {
        AddSector(toFill, rect, fillAmount, /*clockwise=*/!fillReversed, GetColor());
        return;
    }

    const auto stripAlong = [&](Axis axis) {
        Strip strip(rect.Min()[axis], rect.Max()[axis]);
        if (KeepsSpriteScale())
            strip.Slice(*ShownSprite(), axis, pixelsPerUnit, /*tiled=*/GetType() == ImageType::Tiled);
        // Only the strip along the fill direction is cut. At 0.3 it keeps 0 to 0.3, or 0.7 to 1
        // when reversed.
        if (isFilled && axis == (fillMethod == FillMethod::Horizontal ? AxisX : AxisY))
            strip.Keep(fillReversed ? 1 - fillAmount : 0, fillReversed ? 1 : fillAmount);
        return strip;
    };
    // `fillCenter` counts only while the sprite keeps its scale; a stretched image always has its
    // centre.
    AddGrid(toFill, stripAlong(AxisX), stripAlong(AxisY), fillCenter || !KeepsSpriteScale(), GetColor());
}

void Image::Paint(DrawList& list, const Affine& toScreen, const Tint& tint)
{
    const Ref<Sprite> shown = ShownSprite();
    if (!shown) {
        Graphic::Paint(list, toScreen, tint);
    } else if (KeepsSpriteScale()) {
        shown->DrawSliced(list, GetMesh(), 1 / pixelsPerUnit, SnappedToPixels(toScreen, CoveredRect()), tint);
    } else {
        shown->DrawStretched(list, GetMesh(), CoveredRect().Size(), toScreen, tint);
    }
}

} // namespace ringpath::engine
