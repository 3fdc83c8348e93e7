/*
 * Draws triangle lists textured from an array of atlas pages, with one shader program and one
 * blend mode for ordinary and additive triangles alike. Painting clears the bars and the
 * background, brings the texture up to date with the atlas, uploads the triangles and draws them
 * batch by batch within their clips. The texture lives on between calls and receives only what it
 * lacks, while vertices and indices are replaced for each list. Painting into a picture takes the
 * same path into a temporary framebuffer, then turns the rows over.
 */
#include "engine/render/gl/Painter.h"

#include "engine/core/Error.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstddef>

namespace ringpath::engine {
namespace {

// The last byte of `darkAndPage` packs two values: 130 means additive (128) on page 2. Additive
// vertices get an alpha of 0 in `light`, so the blending adds their colour without dimming what
// lies beneath.
constexpr const char* vertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pageUv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 darkAndPage;
out vec2 uv;
out vec4 light;
out vec3 dark;
flat out float page;

void main()
{
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = pageUv;
    float additive = step(128.0, darkAndPage.a);
    page = darkAndPage.a - 128.0 * additive;
    light = vec4(color.rgb, 1.0 - additive) * color.a;
    dark = darkAndPage.rgb / 255.0 * color.a;
})";

// Tints between two colours: an opaque white texel gives `light`, an opaque black one gives
// `dark`, and greys mix them. The texels count as premultiplied, so a clear one gives nothing.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform mediump sampler2DArray atlas;
in vec2 uv;
in vec4 light;
in vec3 dark;
flat in float page;
out vec4 result;

void main()
{
    vec4 texel = texture(atlas, vec3(uv, page));
    result = texel * light + vec4((texel.a - texel.rgb) * dark, 0.0);
})";

GLuint LinkProgram()
{
    const GLuint program = glCreateProgram();
    for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        // Once attached, a deleted shader lives on until its program goes, so deleting the program
        // frees all three.
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    // A shader that failed to compile also fails the link, so this one check covers both stages.
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        glDeleteProgram(program);
        throw Error("Ringpath needs a graphics driver with OpenGL ES 3.");
    }
    return program;
}

// Reads from whichever buffer is bound to GL_ARRAY_BUFFER at the time of the call; `offset` counts
// bytes within one vertex.
void DescribeAttribute(GLuint location, int count, GLenum type, bool normalized, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

void Clear(Color color)
{
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Rounds both corners instead of the size, so clips that share an edge still meet without a gap:
// 10.4 to 20.6 becomes 10 to 21, and a neighbour that ends at 10.4 ends at 10.
void Scissor(const Rect& clip, Vector2Int corner)
{
    const Vector2Int min = glm::round(clip.Min());
    const Vector2Int size = Vector2Int(glm::round(clip.Max())) - min;
    glScissor(corner.x + min.x, corner.y + min.y, size.x, size.y);
}

} // namespace

Painter::Painter() : program(LinkProgram())
{
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glGenTextures(1, &texture);

    using Vertex = DrawList::Vertex;
    // The vertex array must be bound first, because it records the index buffer and the attributes
    // that follow.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, false, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    // Not normalized, unlike the colour: the shader needs the page as a whole number and divides
    // the dark colour by 255 itself.
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, darkAndPage));

    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    // The default minifying filter wants mipmaps; with only level 0 filled, the texture would be
    // incomplete and could not be sampled.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D_ARRAY, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D_ARRAY, axis, GL_CLAMP_TO_EDGE);
}

Painter::~Painter()
{
    glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

void Painter::Paint(const DrawList& list, Vector2Int corner, Color bars)
{
    const Vector2Int size = list.ScreenSize();
    glViewport(corner.x, corner.y, size.x, size.y);
    // Clearing ignores the viewport but obeys the scissor, so the bars need it off and the
    // background needs it on.
    glDisable(GL_SCISSOR_TEST);
    Clear(bars);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    Clear(list.Background());

    // Leaves the texture bound for the draw calls. The `atlas` sampler is not set anywhere here
    // and keeps its default, texture unit 0.
    UploadAtlas();
    UploadTriangles(list);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), static_cast<float>(size.x), static_cast<float>(size.y));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList::Batch& batch : list.Batches()) {
        Scissor(batch.clip, corner);
        // With an index buffer bound, OpenGL takes this "pointer" as a byte offset: index 6 starts
        // at byte 24.
        const std::size_t offset = batch.firstIndex * sizeof(std::uint32_t);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
    }
    glDisable(GL_SCISSOR_TEST);
}

Picture Painter::PaintPicture(const DrawList& list)
{
    const Vector2Int size = list.ScreenSize();
    GLint formerFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &formerFramebuffer);

    GLuint framebuffer = 0;
    GLuint colors = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colors);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colors);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);

    // Stays empty when the driver refuses the framebuffer, which postpones the exception until the
    // former binding is back and the temporary objects are gone.
    Picture upsideDown;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        Paint(list);
        upsideDown = Picture(size);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.Pixels().data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, formerFramebuffer);
    glDeleteRenderbuffers(1, &colors);
    glDeleteFramebuffers(1, &framebuffer);

    if (upsideDown.IsEmpty())
        throw Error(fmt::format("the graphics driver cannot paint a picture of {} x {} pixels", size.x, size.y));
    // OpenGL delivers the bottom row first. Starting at the last row with a negative stride
    // reverses that: for 4 x 3 pixels, rows 2, 1 and 0 are read, 16 bytes back each time.
    return {size, &upsideDown.At(0, size.y - 1), -size.x * static_cast<int>(sizeof(Color32))};
}

void Painter::UploadAtlas()
{
    const Atlas& atlas = Atlas::Instance();
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    // New storage has no contents, so the patches must all be sent again. The texture only grows;
    // a later atlas with fewer pages keeps using it.
    if (texturePages < atlas.PageCount()) {
        texturePages = atlas.PageCount();
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, Atlas::pageSize, Atlas::pageSize, texturePages, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        uploadedPatches = 0;
    }
    // A new generation starts its patches afresh. The count has to return to 0 before `subspan`,
    // which must not begin beyond the end.
    if (uploadedGeneration != atlas.Generation()) {
        uploadedGeneration = atlas.Generation();
        uploadedPatches = 0;
    }
    for (const Atlas::Patch& patch : atlas.Patches().subspan(uploadedPatches))
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, patch.position.x, patch.position.y, patch.page, patch.pixels.Width(),
                        patch.pixels.Height(), 1, GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.Pixels().data());
    uploadedPatches = atlas.Patches().size();
}

void Painter::UploadTriangles(const DrawList& list) const
{
    // Binding the vertex array also brings back its index buffer, but not the array buffer, which
    // is bound separately.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size_bytes()), list.Indices().data(),
                 GL_STREAM_DRAW);
}

} // namespace ringpath::engine
