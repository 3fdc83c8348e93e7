/*
 * Paints one layer of a sprite onto a canvas. PaintOn fits the source's natural size into the box,
 * has RasterizeSource make it at about the size it will have there, lets Grade change its colours,
 * and places it with Stamp, or with Turn when it is rotated. A layer that shows another sprite
 * calls that sprite's Rasterize, which may paint layers of its own.
 */
#include "engine/render/art/PictureLayer.h"

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/art/Svg.h"
#include "engine/render/text/Fonts.h"

namespace ringpath::engine {
namespace {

constexpr Vector2 emojiSize{128};
constexpr float largestSource = 4096;

float Luminance(Color color)
{
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

// Weighted by alpha, so that the unseen colour of clear pixels does not count. A wholly clear
// picture gives 0, which avoids dividing by 0.
float MeanLuminance(const Picture& picture)
{
    float sum = 0;
    float weight = 0;
    for (const Color32 pixel : picture.Pixels()) {
        const Color color = pixel.ToColor();
        sum += Luminance(color) * color.a;
        weight += color.a;
    }
    return weight > 0 ? sum / weight : 0;
}

/// The picture's average tone becomes the paint; what was darker or lighter than that stays so.
void Repaint(Picture& picture, Color paint)
{
    const float mean = MeanLuminance(picture);
    for (Color32& pixel : picture.Pixels()) {
        const Color own = pixel.ToColor();
        // With a mean of 0.5, a tone of 0.25 goes half the way to black, and one of 0.75 goes 0.35
        // of the way to white. A negative lead means that the mean is above 0, so it can be
        // divided by.
        const float lead = Luminance(own) - mean;
        const Color painted =
            lead < 0 ? Lerp(paint, Color::black, -lead / mean) : Lerp(paint, Color::white, 1.4f * lead);
        pixel = Color32::From(Lerp(own, painted, paint.a).WithAlpha(own.a));
    }
}

void Turn(Picture& canvas, const Picture& source, Vector2 center, const Affine& toSource)
{
    // Goes over the canvas and looks back into the source, since moving source pixels forward
    // could leave gaps. Adding 0.5 takes each pixel at its middle.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.Blend(x, y, source.Sample(toSource(Vector2(x, y) + 0.5f - center)));
}

void Stamp(Picture& canvas, const Picture& source, Vector2 center, bool mirror)
{
    const Vector2Int corner = glm::round(center - Vector2(source.Size()) / 2.0f);
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x) {
            const Color32 pixel = source.At(mirror ? source.Width() - 1 - x : x, y);
            // Most of a picture is either clear or opaque, and needs no blending.
            if (pixel.a == 0 || !canvas.Contains(corner.x + x, corner.y + y))
                continue;
            if (pixel.a == 255)
                canvas.At(corner.x + x, corner.y + y) = pixel;
            else
                canvas.Blend(corner.x + x, corner.y + y, pixel.ToColor());
        }
}

} // namespace

int PictureLayer::SourceCount() const
{
    return !emoji.empty() + sprite.WasSet() + !svg.empty() + shape.has_value();
}

void PictureLayer::OnLoaded() const
{
    Require(SourceCount() == 1, "a layer needs exactly one of emoji, sprite, svg and shape");
    Require(scale.x > 0 && scale.y > 0, "a layer's scale must be above 0");
    if (!emoji.empty() && !Fonts::Instance().HasEmoji(emoji))
        throw Error(fmt::format("\"{}\" is not one emoji of the installed font", emoji));
    // Called for its exception alone: a drawing that does not tell its size fails at loading and
    // not when it is painted.
    if (!svg.empty())
        NaturalSize(emojiSize);
}

Vector2 PictureLayer::NaturalSize(Vector2 box) const
{
    if (sprite)
        return sprite->Size();
    if (!svg.empty())
        return Svg(svg, box).Size();
    return emoji.empty() ? box : emojiSize;
}

void PictureLayer::PaintOn(Picture& canvas, Vector2 box) const
{
    const Vector2 natural = NaturalSize(box);
    Require(natural.x > 0 && natural.y > 0, "a layer's sprite is faulty");
    const Vector2 density = Vector2(canvas.Size()) / box;
    // Keeps the source's proportions at a scale of 1: 64 by 128 fits a box of 128 by 128
    // unchanged, and a canvas of 256 by 256 doubles that to 128 by 256.
    const Vector2 drawn = natural * std::min(box.x / natural.x, box.y / natural.y) * scale * density;
    const Vector2 center = (box / 2.0f + Vector2(offset.x, -offset.y)) * density;

    // Turning resamples, which blurs less when there is more to sample from.
    const float oversampling = rotate == 0 ? 1 : 1.5f;
    Picture source = RasterizeSource(box, glm::clamp(glm::round(drawn * oversampling), 1.0f, largestSource));
    Grade(source);
    if (rotate == 0) {
        Stamp(canvas, source, center, mirror);
    } else {
        const Vector2 size = source.Size();
        // Leads from canvas to source, so it undoes the layer's steps in reverse: first the turn,
        // then scale and mirror. Dividing by `drawn` also makes up for the rounding and clamping
        // of the source's size.
        const Affine stretch = Affine::Stretch(size / drawn * Vector2(mirror ? -1 : 1, 1));
        // With y down, undoing an anticlockwise turn is a turn by the same angle.
        Turn(canvas, source, center, Affine::At(size / 2.0f) * stretch * Affine::Turn(rotate));
    }
}

Picture PictureLayer::RasterizeSource(Vector2 box, Vector2Int pixels) const
{
    if (sprite)
        return sprite->Rasterize(pixels);
    // Gets the scaled box, so that scaling does not distort the corners: at scale {2, 1} a box of
    // 128 by 128 becomes 256 by 128, and the radius stays round.
    if (shape)
        return shape->Rasterize(box * scale, pixels);
    if (!svg.empty())
        return Svg(svg, box).Rasterize(pixels);
    return Fonts::Instance().EmojiPicture(emoji).Resized(pixels);
}

void PictureLayer::Grade(Picture& picture) const
{
    if (hue != 0 || saturation != 1 || brightness != 1) {
        // Turning about the gray diagonal leaves grays as they are; 120 degrees takes red to
        // green.
        const Quaternion aboutGray = glm::angleAxis(glm::radians(hue), glm::normalize(Vector3(1)));
        for (Color32& pixel : picture.Pixels()) {
            const Color own = pixel.ToColor();
            const Vector3 turned = aboutGray * Vector3(own.r, own.g, own.b);
            // Saturation 0 gives the pixel's own gray and 1 the turned colour. Values above 1 go
            // past that colour, which is why the mix is unclamped.
            const Vector3 graded = LerpUnclamped(Vector3(Luminance(own)), turned, saturation) * brightness;
            pixel = Color32::From({graded.x, graded.y, graded.z, own.a});
        }
    }
    if (recolor)
        Repaint(picture, *recolor);
    if (tint != Color::white)
        for (Color32& pixel : picture.Pixels())
            pixel = Color32::From(pixel.ToColor() * tint);
}

} // namespace ringpath::engine
