#pragma once

#include "engine/render/DrawList.h"

namespace ringpath::engine {

/// Paints draw lists with OpenGL ES 3. One and the same context must be current whenever it is made, used or
/// destroyed, and it must not outlive the launch whose atlas it mirrors.
class Painter {
public:
    /// Throws `Error` when the context cannot run our shaders.
    Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    /// Paints into the bound framebuffer, with the list's bottom left corner at `corner`, and fills the rest with bars.
    void Paint(const DrawList& list, Vector2Int corner = {}, Color bars = Color::black);
    /// Paints into a picture and leaves the bound framebuffer as it is.
    Picture PaintPicture(const DrawList& list);

private:
    void UploadAtlas();
    void UploadTriangles(const DrawList& list) const;

    unsigned program = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned texture = 0;

    int texturePages = 0;
    int uploadedGeneration = 0;
    std::size_t uploadedPatches = 0;
};

} // namespace ringpath::engine
