/*
 * Draws a rounded rectangle by measuring how far each pixel lies from the outline and turning that
 * distance into a share of colour. Margins sets room aside for shadow and blur; Rasterize shrinks
 * the body by it, and Slices builds on it so that the slicing lines clear the corners. Heights
 * count upwards here, while picture rows run down.
 */
#include "engine/render/art/Shape.h"

#include "engine/core/Math.h"

namespace ringpath::engine {
namespace {

/// Negative inside.
float DistanceTo(const Rect& rect, float radius, Vector2 point)
{
    // Measures from the rectangle shrunk by the radius, which rounds the corners. In the middle of
    // 100 by 40 with radius 10, `beyond` is (-40, -10), and the result is -10 - 10 = -20.
    const Vector2 beyond = glm::abs(point - rect.Center()) - rect.Size() / 2.0f + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float Coverage(float distance, float blur)
{
    // Without blur the edge fades over one pixel: the share is 0.5 on the outline and 1 from half
    // a pixel inside.
    return blur > 0.5f ? SmoothStep(1, 0, (distance + blur) / (2 * blur)) : Clamp01(0.5f - distance);
}

/// Mixes as light does, so that a clear colour lends no tone.
Color Mix(Color from, Color to, float share)
{
    const Color sum = Lerp(from.WithAlpha(1) * from.a, to.WithAlpha(1) * to.a, share);
    // Opaque red mixed equally with clear blue sums to (0.5, 0, 0, 0.5), and the division makes
    // that full red at alpha 0.5.
    return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a) : sum;
}

} // namespace

Vector4 Shape::Margins() const
{
    // A shadow blur of 8 with offset {0, -4} needs 8 at the left, 12 at the bottom, 8 at the right
    // and 4 at the top.
    const Vector4 forShadow = shadow.a > 0 ? shadowBlur + Vector4(-shadowOffset, shadowOffset) : Vector4();
    return glm::max(forShadow, std::max(blur, 0.0f));
}

Vector4 Shape::Slices(Vector2 box) const
{
    const Vector2 shift = glm::abs(shadowOffset);
    const Vector4 slices = Margins() + Vector4(shift, shift) + std::max({radius, borderWidth, blur, shadowBlur}) + 2.0f;
    return glm::min(slices, Vector4(box, box) / 2.0f);
}

Picture Shape::Rasterize(Vector2 box, Vector2Int pixels) const
{
    const Vector2 density = Vector2(pixels) / box;
    const float scale = std::min(density.x, density.y);
    // Straight edges lie on whole pixels, which keeps them crisp and all four sides alike.
    const Vector4 margins = glm::round(Margins() * Vector4(density, density));
    const Rect body = Rect::FromCorners({margins.x, margins.y}, Vector2(pixels) - Vector2(margins.z, margins.w));
    const float rim = borderWidth > 0 ? std::max(1.0f, std::round(borderWidth * scale)) : 0;
    const float corner = Clamp(radius * scale, 0, std::min(body.width, body.height) / 2);
    const Vector2 shadowShift = glm::round(shadowOffset * density);

    Picture picture(pixels);
    for (int y = 0; y < pixels.y; ++y) {
        const float height = static_cast<float>(pixels.y - y) - 0.5f;
        const Color inside = Mix(fillBottom.value_or(fill), fill, InverseLerp(body.y, body.Max().y, height));
        for (int x = 0; x < pixels.x; ++x) {
            const Vector2 point{static_cast<float>(x) + 0.5f, height};
            const float distance = DistanceTo(body, corner, point);
            const float covered = Coverage(distance, blur * scale);
            // Where the body covers a pixel fully no shadow is drawn, so none shows through a
            // half-clear fill.
            if (shadow.a > 0 && covered < 1) {
                const float shaded = Coverage(DistanceTo(body, corner, point - shadowShift), shadowBlur * scale);
                picture.Blend(x, y, shadow.WithAlpha(shadow.a * shaded));
            }
            const Color color = rim > 0 ? Mix(border, inside, Coverage(distance + rim, 0)) : inside;
            picture.Blend(x, y, color.WithAlpha(color.a * covered));
        }
    }
    return picture;
}

} // namespace ringpath::engine
