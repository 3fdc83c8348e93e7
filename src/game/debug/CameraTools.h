#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/storage/Files.h"

#include <optional>

namespace ringpath::engine {
class Camera;
class Picture;
} // namespace ringpath::engine

namespace ringpath::game {

/// Pictures of what a camera sees, for developers: one shared picture, remade at each capture, and a way to keep it
/// as a PNG file in the data folder's "_截图" folder.
class CameraTools {
public:
    static constexpr const char* Folder = "_截图";

    /// At the size of the screen. With a mask, the camera sees only those layers while it renders.
    static const Picture& Capture(Ref<Camera> camera, std::optional<int> tempCullingMask = std::nullopt);
    static const Picture& Capture(Ref<Camera> camera, Vector2Int renderTextureSize,
                                  std::optional<int> tempCullingMask = std::nullopt);
    /// Named after the local time to the millisecond. Returns the file written; throws `FileError` when it cannot.
    static Path SaveRenderTextureFile(const Picture& source);
};

} // namespace ringpath::game
