#include "engine/render/Picture.h"

#include "engine/core/Error.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace ringpath::engine {
namespace {

constexpr int channels = 4;

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file)
{
    throw Error(fmt::format("the picture {} cannot be read", file.string()));
}

} // namespace

Picture::Picture(Vector2Int size, Color32 fill)
    : size(glm::max(size, 0)), pixels(static_cast<std::size_t>(this->size.x) * this->size.y, fill)
{}

Picture::Picture(Vector2Int size, const void* rows, int pitch) : Picture(size)
{
    for (std::ptrdiff_t y = 0; y < Height() && !IsEmpty(); ++y)
        std::memcpy(&pixels[y * Width()], static_cast<const char*>(rows) + y * pitch, sizeof(Color32) * Width());
}

Picture Picture::Load(const std::filesystem::path& file)
{
    Vector2Int size;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &size.x, &size.y, nullptr, channels), stbi_image_free);
    if (!bytes)
        ThrowUnreadable(file);
    return {size, bytes.get(), size.x * channels};
}

Vector2Int Picture::SizeOfFile(const std::filesystem::path& file)
{
    Vector2Int size;
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr))
        ThrowUnreadable(file);
    return size;
}

void Picture::SavePng(const std::filesystem::path& file) const
{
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
    if (!IsEmpty() && !resized.IsEmpty())
        stbir_resize_uint8_generic(&pixels[0].r, size.x, size.y, 0, &resized.pixels[0].r, newSize.x, newSize.y, 0,
                                   channels, /*alpha_channel=*/3, /*flags=*/0, STBIR_EDGE_CLAMP,
                                   STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
    return resized;
}

void Picture::Blend(int x, int y, Color color)
{
    if (color.a <= 0)
        return;
    const Color under = At(x, y).ToColor();
    const float showing = under.a * (1 - color.a);
    const float alpha = color.a + showing;
    At(x, y) = Color32::From(((color * color.a + under * showing) * (1 / alpha)).WithAlpha(alpha));
}

Color Picture::Sample(Vector2 point) const
{
    const Vector2 corner = glm::floor(point - 0.5f);
    const Vector2 past = point - 0.5f - corner;
    Color sum = Color::clear;
    for (const Vector2Int& step : {Vector2Int(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        const Vector2Int at = Vector2Int(corner) + step;
        if (!Contains(at.x, at.y))
            continue;
        const Color color = At(at.x, at.y).ToColor();
        const float weight = (step.x ? past.x : 1 - past.x) * (step.y ? past.y : 1 - past.y);
        sum = sum + color.WithAlpha(1) * (color.a * weight);
    }
    return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a) : sum;
}

} // namespace ringpath::engine
