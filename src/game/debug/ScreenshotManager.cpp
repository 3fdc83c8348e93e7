/*
 * Takes a picture of the screen and writes it as a PNG file. Capture starts a coroutine, which
 * waits for the end of the frame, makes the picture opaque, encodes it and writes it. The outcome
 * is passed on through the callback.
 */
#include "ScreenshotManager.h"

#include "engine/async/Wait.h"
#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserFolders.h"

namespace ringpath::game {
namespace {

struct ScreenshotSingleton {
    Ref<ScreenshotManager> instance;
};

} // namespace

RINGPATH_REGISTER(ScreenshotManager)

Ref<ScreenshotManager> ScreenshotManager::Instance()
{
    Ref<ScreenshotManager>& instance = Store::Get<ScreenshotSingleton>().instance;
    // Makes a new node whenever the stored reference is empty.
    if (!instance)
        instance = Node::Create("ScreenshotManager")->Add<ScreenshotManager>();
    return instance;
}

void ScreenshotManager::Capture(Done callback)
{
    const Task capturing = CaptureAtEndOfFrame(std::move(callback));
}

Task ScreenshotManager::CaptureAtEndOfFrame(Done callback)
{
    co_await EndOfFrame();
    std::string path;
    try {
        Picture screen = Renderer::Capture();
        // The screen has no transparency.
        for (Color32& pixel : screen.Pixels())
            pixel.a = 255;
        const Path file = UserFolders::Data() / WallClock::Now().ToString("screenshot_yyyyMMdd_HHmmss.png");
        Files::Write(file, screen.EncodePng());
        path = file.string();
    } catch (...) {
        // Capturing, encoding and writing all end up here when they throw, and the callback gets
        // an empty path.
        Log::Error("截图保存出错: {}", MessageOf(std::current_exception()));
        callback(false, "");
        co_return;
    }
    Log::Info("截图已保存：{}", path);
    // Outside the try block, so an exception from the callback is not taken for a failed capture
    // and does not call it again.
    callback(true, path);
}

} // namespace ringpath::game
