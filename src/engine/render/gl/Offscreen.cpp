#include "engine/render/gl/Offscreen.h"

#include "engine/core/Error.h"
#include "engine/core/Store.h"
#include "engine/render/gl/Painter.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <optional>

namespace ringpath::engine {
namespace {

/// A context that is current only while it paints, so that it is never in a window's way.
class SurfacelessContext {
public:
    // The display is the process's own and stays open: closing it would unload the driver at every launch.
    SurfacelessContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
    {
        constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        Require(context != EGL_NO_CONTEXT, "Ringpath needs Mesa's EGL driver to take a picture without a window.");
    }

    ~SurfacelessContext()
    {
        {
            const Current current(*this);
            painter.reset();
        }
        eglDestroyContext(display, context);
    }

    Picture Paint(const DrawList& list)
    {
        const Current current(*this);
        if (!painter)
            painter.emplace();
        return painter->PaintPicture(list);
    }

private:
    struct Current {
        explicit Current(const SurfacelessContext& owner) : display(owner.display) { Make(owner.context); }
        ~Current() { Make(EGL_NO_CONTEXT); }
        void Make(EGLContext context) const { eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context); }

        EGLDisplay display;
    };

    EGLDisplay display;
    EGLContext context = EGL_NO_CONTEXT;
    std::optional<Painter> painter;
};

} // namespace

Picture Offscreen::Paint(const DrawList& list)
{
    const bool windowHasContext = glGetString(GL_VERSION) != nullptr;
    return windowHasContext ? Painter().PaintPicture(list) : Store::Get<SurfacelessContext>().Paint(list);
}

} // namespace ringpath::engine
