#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace ringpath::engine {

/// Pixels in memory, with straight alpha. As in a file, and unlike on the screen, row 0 is the top one.
class Picture {
public:
    Picture() = default;
    explicit Picture(Vector2Int size, Color32 fill = {0, 0, 0, 0});
    /// Copies rows of red, green, blue and alpha bytes that begin `pitch` bytes apart.
    Picture(Vector2Int size, const void* rows, int pitch);
    Picture(const Picture&) = default;
    Picture& operator=(const Picture&) = default;
    /// Never throws, though glm's vectors do not say so, so that a growing vector of pictures moves their pixels
    /// instead of copying them.
    Picture(Picture&&) noexcept = default;
    Picture& operator=(Picture&&) noexcept = default;
    ~Picture() = default;

    /// These throw `Error` when the file cannot be read or written.
    static Picture Load(const std::filesystem::path& file);
    static Vector2Int SizeOfFile(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;
    /// The bytes of a PNG file, for a caller that writes them with the player's files.
    std::string EncodePng() const;

    Vector2Int Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    bool IsEmpty() const { return pixels.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size.x && y < size.y; }

    Color32& At(int x, int y) { return pixels[y * size.x + x]; }
    Color32 At(int x, int y) const { return pixels[y * size.x + x]; }
    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

    Picture Resized(Vector2Int newSize) const;
    /// Lays a colour over one pixel.
    void Blend(int x, int y, Color color);
    /// The colour between pixel centres, which lie at halves. Beyond the edges it fades to nothing.
    Color Sample(Vector2 point) const;

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    Vector2Int size;
    std::vector<Color32> pixels;
};

} // namespace ringpath::engine
