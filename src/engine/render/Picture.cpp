/*
 * Loads, saves, resizes and edits pictures held as rows of four-byte pixels. Files are decoded by
 * stb_image; PNGs are written through SDL_image to disk and through stb_image_write to memory.
 * `Resized` works out the weights for each axis with `TapsAlong`, then filters the rows and after
 * them the columns. Wherever colours are mixed, they are first weighted by their alpha and divided
 * by the combined alpha afterwards, since the stored pixels are not premultiplied.
 */
#include "engine/render/Picture.h"

#include "engine/core/Error.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace ringpath::engine {
namespace {

constexpr int channels = 4;

/// For each pixel of a resized row or column, the source pixels that it is made of and their weights, which add up
/// to 1.
struct Taps {
    // Only the start and number of source pixels are kept; the weights lie end to end, so a reader
    // must walk the spans in order.
    struct Span {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    std::vector<Span> spans;
    /// All pixels' in turn.
    std::vector<float> weights;
};

/// Catmull-Rom's cubic, at a distance in pixels.
float CatmullRom(float distance)
{
    const float t = std::abs(distance);
    // The weight is 1 at distance 0 and 0 at 1 and 2. In between it is 0.5625 at 0.5 but -0.0625
    // at 1.5, so a filtered sum can leave the range of its sources and has to be clamped.
    if (t < 1)
        return (1.5f * t - 2.5f) * t * t + 1;
    return t < 2 ? ((-0.5f * t + 2.5f) * t - 4) * t + 2 : 0;
}

/// For each of `to` pixels along an axis of `from`. A picture that shrinks is filtered as widely as it shrinks, so
/// that every source pixel counts; beyond its edges lie its outermost pixels again.
Taps TapsAlong(int from, int to)
{
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    // From 8 pixels to 4 the scale is 2, and the curve reaches 4 source pixels to either side
    // instead of 2. When a picture grows, the width stays 1.
    const float width = std::max(scale, 1.0f);
    Taps taps;
    taps.spans.reserve(static_cast<std::size_t>(to));
    for (int pixel = 0; pixel < to; ++pixel) {
        // Pixel centres lie at halves: with a scale of 2, pixel 0 is centred on 1.0 in the source,
        // and its taps run from -3 to 5.
        const float center = (static_cast<float>(pixel) + 0.5f) * scale;
        const int nearest = static_cast<int>(std::floor(center - 2 * width));
        const int farthest = static_cast<int>(std::ceil(center + 2 * width));
        const int first = std::max(nearest, 0);
        const int last = std::min(farthest, from - 1);
        const std::size_t start = taps.weights.size();
        taps.weights.resize(start + static_cast<std::size_t>(last - first + 1));
        float total = 0;
        for (int source = nearest; source <= farthest; ++source) {
            const float weight = CatmullRom((static_cast<float>(source) + 0.5f - center) / width);
            // Taps outside the picture add their weight to the edge pixel: for a range of -3 to 5,
            // those at -3, -2 and -1 all count towards pixel 0.
            taps.weights[start + static_cast<std::size_t>(std::clamp(source, first, last) - first)] += weight;
            total += weight;
        }
        // The sampled weights need not add up to exactly 1; without this division a plain area
        // could change its brightness.
        for (std::size_t at = start; at < taps.weights.size(); ++at)
            taps.weights[at] /= total;
        taps.spans.push_back({static_cast<std::size_t>(first), taps.weights.size() - start});
    }
    return taps;
}

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file)
{
    throw Error(fmt::format("the picture {} cannot be read", file.string()));
}

} // namespace

// The pixel count uses the member, which is initialised first and has negative sizes raised to 0,
// not the parameter of the same name. It is widened before the multiplication, so that a large
// picture does not overflow an int.
Picture::Picture(Vector2Int size, Color32 fill)
    : size(glm::max(size, 0)), pixels(static_cast<std::size_t>(this->size.x) * this->size.y, fill)
{}

Picture::Picture(Vector2Int size, const void* rows, int pitch) : Picture(size)
{
    // Rows are copied one by one because `pitch` may be longer than a row's pixels. A picture with
    // height but no width has no pixel to take the address of, hence the test for emptiness.
    for (std::ptrdiff_t y = 0; y < Height() && !IsEmpty(); ++y)
        std::memcpy(&pixels[y * Width()], static_cast<const char*>(rows) + y * pitch, sizeof(Color32) * Width());
}

Picture Picture::Load(const std::filesystem::path& file)
{
    Vector2Int size;
    // Asking for four channels makes stb expand every file to red, green, blue and alpha, so the
    // pitch below holds whatever the file contains.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &size.x, &size.y, nullptr, channels), stbi_image_free);
    if (!bytes)
        ThrowUnreadable(file);
    return {size, bytes.get(), size.x * channels};
}

Vector2Int Picture::SizeOfFile(const std::filesystem::path& file)
{
    Vector2Int size;
    // Reads the dimensions without decoding the pixels.
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr))
        ThrowUnreadable(file);
    return size;
}

void Picture::SavePng(const std::filesystem::path& file) const
{
    // The surface borrows the pixels, and freeing it leaves them alone. `SDL_PIXELFORMAT_RGBA32`
    // names the order of the bytes in memory, so it fits `Color32` on machines of either byte
    // order.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), size.x, size.y, 32, size.x * channels,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Error(fmt::format("the picture {} cannot be written: {}", file.string(), SDL_GetError()));
}

std::string Picture::EncodePng() const
{
    std::string bytes;
    const auto append = [](void* context, void* data, int length) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(length));
    };
    if (IsEmpty() ||
        !stbi_write_png_to_func(append, &bytes, size.x, size.y, channels, pixels.data(), size.x * channels))
        throw Error(fmt::format("a picture of {} x {} cannot be encoded", size.x, size.y));
    return bytes;
}

Picture Picture::Resized(Vector2Int newSize) const
{
    if (newSize == size)
        return *this;
    Picture resized(newSize);
    if (IsEmpty() || resized.IsEmpty())
        return resized;

    // Each axis in turn, on colours multiplied by their alpha so that clear pixels lend no colour, as four floats a
    // pixel: the compiler makes quick loops of these.
    const Taps across = TapsAlong(Width(), newSize.x);
    const Taps down = TapsAlong(Height(), newSize.y);
    std::vector<float> premultiplied(pixels.size() * channels);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const Color32 pixel = pixels[at];
        const float alpha = pixel.a / 255.0f;
        float* to = &premultiplied[at * channels];
        to[0] = pixel.r * alpha;
        to[1] = pixel.g * alpha;
        to[2] = pixel.b * alpha;
        to[3] = pixel.a;
    }
    const auto newWidth = static_cast<std::size_t>(newSize.x);
    // Between the two passes the picture has its new width and still its old height.
    std::vector<float> rows(newWidth * channels * static_cast<std::size_t>(Height()));
    for (std::size_t y = 0; y < static_cast<std::size_t>(Height()); ++y) {
        const float* line = &premultiplied[y * static_cast<std::size_t>(Width()) * channels];
        // The weights start afresh for each line, since all lines share the same horizontal taps.
        // In the second pass they run on from row to row, as each row has its own.
        const float* weight = across.weights.data();
        for (std::size_t x = 0; x < newWidth; ++x) {
            std::array<float, channels> sum{};
            const float* source = line + across.spans[x].first * channels;
            for (std::size_t tap = 0; tap < across.spans[x].count; ++tap, ++weight)
                for (std::size_t channel = 0; channel < channels; ++channel)
                    sum[channel] += source[tap * channels + channel] * *weight;
            std::ranges::copy(sum, &rows[(y * newWidth + x) * channels]);
        }
    }
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel)); };
    std::vector<float> row(newWidth * channels);
    const float* weight = down.weights.data();
    for (std::size_t y = 0; y < static_cast<std::size_t>(newSize.y); ++y) {
        std::ranges::fill(row, 0.0f);
        for (std::size_t tap = 0; tap < down.spans[y].count; ++tap, ++weight) {
            const float* source = &rows[(down.spans[y].first + tap) * newWidth * channels];
            for (std::size_t at = 0; at < row.size(); ++at)
                row[at] += source[at] * *weight;
        }
        for (std::size_t x = 0; x < newWidth; ++x) {
            const float* sum = &row[x * channels];
            const float alpha = std::clamp(sum[3], 0.0f, 255.0f);
            // An alpha that rounds to 0 leaves the pixel wholly clear, which also avoids dividing
            // by 0. Otherwise a red sum of 40 under an alpha of 51 is multiplied by 5 and gives
            // 200.
            const float unmultiply = byte(alpha) > 0 ? 255 / alpha : 0;
            const auto straight = [&](float channel) {
                // Overshoot can lift a colour above its alpha, so the quotient is capped before it
                // is made a byte.
                return byte(std::min(std::clamp(channel, 0.0f, 255.0f) * unmultiply, 255.0f));
            };
            resized.pixels[y * newWidth + x] = {straight(sum[0]), straight(sum[1]), straight(sum[2]), byte(alpha)};
        }
    }
    return resized;
}

void Picture::Blend(int x, int y, Color color)
{
    if (color.a <= 0)
        return;
    const Color under = At(x, y).ToColor();
    // What lies under shows through in the share that the new colour leaves open. Half alpha over
    // half alpha gives 0.25 showing and 0.75 in all, so the colours mix two to one. The pixel must
    // lie inside the picture, as `At` does not check.
    const float showing = under.a * (1 - color.a);
    const float alpha = color.a + showing;
    At(x, y) = Color32::From(((color * color.a + under * showing) * (1 / alpha)).WithAlpha(alpha));
}

Color Picture::Sample(Vector2 point) const
{
    // At x = 1.25 the corner is pixel 0 and `past` is 0.75, so pixel 0 weighs 0.25 and pixel 1
    // weighs 0.75.
    const Vector2 corner = glm::floor(point - 0.5f);
    const Vector2 past = point - 0.5f - corner;
    Color sum = Color::clear;
    for (const Vector2Int& step : {Vector2Int(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        const Vector2Int at = Vector2Int(corner) + step;
        // A neighbour outside the picture is left out without sharing its weight among the others,
        // which is what lowers the alpha towards the edges.
        if (!Contains(at.x, at.y))
            continue;
        const Color color = At(at.x, at.y).ToColor();
        const float weight = (step.x ? past.x : 1 - past.x) * (step.y ? past.y : 1 - past.y);
        sum = sum + color.WithAlpha(1) * (color.a * weight);
    }
    return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a) : sum;
}

} // namespace ringpath::engine
