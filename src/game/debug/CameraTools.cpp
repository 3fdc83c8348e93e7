/*
 * Renders a camera's view into a picture held in the store and writes pictures out as PNG files.
 * Both Capture forms return a reference to that one picture, so the next capture changes what an
 * earlier caller sees; a picture worth keeping has to be saved or copied first.
 */
#include "CameraTools.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/storage/UserFolders.h"

namespace ringpath::game {
namespace {

struct SharedCapture {
    Picture renderTexture;
};

} // namespace

const Picture& CameraTools::Capture(Ref<Camera> camera, std::optional<int> tempCullingMask)
{
    return Capture(camera, Screen::Size(), tempCullingMask);
}

const Picture& CameraTools::Capture(Ref<Camera> camera, Vector2Int renderTextureSize,
                                    std::optional<int> tempCullingMask)
{
    const int cullingMask = camera->cullingMask;
    if (tempCullingMask)
        camera->cullingMask = *tempCullingMask;
    Picture& shared = Store::Get<SharedCapture>().renderTexture;
    try {
        shared = Renderer::Capture(camera, renderTextureSize);
    } catch (...) {
        // The mask belongs to the camera itself, so it is put back on failure too; otherwise later
        // frames would miss layers.
        camera->cullingMask = cullingMask;
        throw;
    }
    camera->cullingMask = cullingMask;
    return shared;
}

Path CameraTools::SaveRenderTextureFile(const Picture& source)
{
    const DateTime now = WallClock::Now();
    // The milliseconds within the second: 1,234,567,890 nanoseconds are 1234 milliseconds, which
    // leaves 234.
    const int millisecond = static_cast<int>(now.UnixNanoseconds() / 1'000'000 % 1000);
    const Path file = UserFolders::Data() / Folder /
                      fmt::format("{}{:03} _Capture.png", now.ToString("yyyy_MM_dd HH-mm-ss"), millisecond);
    Files::Write(file, source.EncodePng());
    Log::Info("保存PNG图片：{}", file.string());
    return file;
}

} // namespace ringpath::game
