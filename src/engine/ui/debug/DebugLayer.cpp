/*
 * Runs one ImGui frame for each game frame that has a panel, and draws the result over the game.
 * The first `Open` of a frame calls `Begin`, the panels then add covers and captions, `Finish`
 * closes the frame in the layout phase, and `Draw` replays ImGui's commands with our texts in
 * between. Covers and captions stay until the next `Begin`, or until a frame passes without
 * panels. Panel units run down from the top left, whereas screen pixels run up from the bottom
 * left.
 */
#include "engine/ui/debug/DebugLayer.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <imgui.h>

#include <bit>

namespace ringpath::engine {
namespace {

/// ImGui scrolls five lines of its own small font for a notch of the wheel.
constexpr float wheelGain = 2;

float PixelsPerUnit()
{
    return static_cast<float>(Screen::Width()) / Screen::layoutSize.x;
}

Affine PanelToScreen()
{
    // At 2 pixels a unit on a screen 1000 high, the panel point (10, 30) lands on (20, 940).
    return {{PixelsPerUnit(), 0}, {0, -PixelsPerUnit()}, Vector2(0, Screen::Height())};
}

Rect ToScreen(ImVec2 min, ImVec2 max)
{
    return PanelToScreen().Bounds(Rect::FromCorners({min.x, min.y}, {max.x, max.y}));
}

void SetStyle(ImGuiStyle& style)
{
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.ItemSpacing = {6, 6};
    style.FrameRounding = 8;
    style.ScrollbarSize = 25;
    style.GrabMinSize = 40;
    // `DrawShapes` passes on no texture coordinates, so lines must be plain geometry.
    style.AntiAliasedLinesUseTex = false;
    style.Colors[ImGuiCol_Button] = ImColor(0x33, 0x47, 0x4A);
    style.Colors[ImGuiCol_ButtonHovered] = ImColor(0x41, 0x58, 0x5A);
    style.Colors[ImGuiCol_ButtonActive] = ImColor(0xA8, 0x6C, 0x1E);
}

void FeedPointer(ImGuiIO& io)
{
    const PointerState& device = Input::DevicePointer();
    // The panels get the pointer just when the game has none. Otherwise it is put at -FLT_MAX,
    // which ImGui takes as no mouse.
    const bool isOurs = device.isPresent && !Input::GamePointer().isPresent;
    const Vector2 place = Vector2(device.position.x, Screen::Area().height - device.position.y) / PixelsPerUnit();
    io.MousePos = isOurs ? ImVec2(place.x, place.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = isOurs && device[PointerButton::Primary].isHeld;
    io.MouseWheel = isOurs ? device.wheel.y * wheelGain : 0;
}

} // namespace

DebugLayer::DebugLayer()
{
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {Screen::layoutSize.x, Screen::layoutSize.y};
    // Allows draw commands with a vertex offset, which `DrawShapes` adds to each index.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.Fonts->Build();
    SetStyle(ImGui::GetStyle());

    Input::SetPointerCover(&DebugLayer::Covers);
    FrameLoop::On(Phase::Layout).Add(this, &DebugLayer::Finish);
    Renderer::OnDrawOverlay().Add(this, &DebugLayer::Draw);
}

DebugLayer::~DebugLayer()
{
    ImGui::DestroyContext();
}

std::span<const DebugLayer::Caption> DebugLayer::Captions()
{
    // Looks the layer up without creating it, so asking costs nothing while no panel has been
    // shown.
    const DebugLayer* layer = Store::Find<DebugLayer>();
    return layer ? std::span(layer->captions).first(layer->captionCount) : std::span<const Caption>();
}

bool DebugLayer::Covers(Vector2 screenPoint)
{
    const DebugLayer* layer = Store::Find<DebugLayer>();
    return layer && std::ranges::any_of(layer->covered, [&](const Rect& rect) { return rect.Contains(screenPoint); });
}

DebugLayer& DebugLayer::Open()
{
    auto& layer = Store::Get<DebugLayer>();
    if (!std::exchange(layer.isOpen, true))
        layer.Begin();
    return layer;
}

void DebugLayer::Cover(const Rect& place)
{
    covered.push_back(PanelToScreen().Bounds(place));
}

const TextLayout& DebugLayer::Prepare(std::string_view text, const TextStyle& style)
{
    // Captions are reused by position and the list only grows. Growing may move them, so use the
    // returned layout before the next `Prepare`.
    if (captionCount == captions.size())
        captions.emplace_back();
    TextLayout& layout = captions[captionCount].layout;
    layout.SetText(text);
    layout.SetStyle(style);
    return layout;
}

void DebugLayer::Place(const Rect& place, bool isButton)
{
    ImDrawList& shapes = *ImGui::GetWindowDrawList();
    // The same caption that `Prepare` filled: the count goes up only at the end of this method, so
    // each `Prepare` needs its `Place` before the next one.
    Caption& caption = captions[captionCount];
    caption.layout.SetBox(Rect::FromCorners({}, place.Size()));
    caption.rect = PanelToScreen().Bounds(place);
    caption.visibleRect = caption.rect.Intersection(ToScreen(shapes.GetClipRectMin(), shapes.GetClipRectMax()));
    caption.isButton = isButton;
    // Never called: it holds the caption's place among the shapes.
    shapes.AddCallback([](const ImDrawList*, const ImDrawCmd*) {}, std::bit_cast<void*>(captionCount++));
}

void DebugLayer::Begin()
{
    Forget();
    ImGuiIO& io = ImGui::GetIO();
    // ImGui demands a time step above zero, which a frame without elapsed time would not give.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    // `NewFrame` reads the pointer from `io`, so it has to be fed before.
    FeedPointer(io);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("panels", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
}

void DebugLayer::Finish()
{
    // No panel was described this frame, so the last one's covers go and the game gets its pointer
    // back there.
    if (!std::exchange(isOpen, false))
        return Forget();
    ImGui::End();
    ImGui::Render();
}

void DebugLayer::Forget()
{
    flow = {};
    lastId = 0;
    captionCount = 0;
    covered.clear();
}

void DebugLayer::Draw(DrawList& list)
{
    // While a frame is still open its draw data is not ready, and without a cover there is no
    // panel to draw.
    if (isOpen || covered.empty())
        return;
    list.SetRestingScale(PixelsPerUnit());
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* shapes : std::span(data.CmdLists, data.CmdListsCount))
        for (const ImDrawCmd& command : shapes->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            list.PushClip(ToScreen({clip.x, clip.y}, {clip.z, clip.w}));
            if (command.UserCallback) {
                // A command with a callback stands for a text, and its data is the caption's
                // index, as `Place` stored it.
                const Caption& caption = captions[std::bit_cast<std::size_t>(command.UserCallbackData)];
                caption.layout.Draw(list, Affine::At(caption.rect.Min(), PixelsPerUnit()));
            } else {
                DrawShapes(list, *shapes, command);
            }
            list.PopClip();
        }
}

void DebugLayer::DrawShapes(DrawList& list, const ImDrawList& shapes, const ImDrawCmd& command)
{
    mesh.Clear();
    for (const ImDrawIdx index : std::span(shapes.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
        const ImDrawVert& vertex = shapes.VtxBuffer.Data[command.VtxOffset + index];
        // Each index gets a vertex of its own, so a quad of 4 vertices and 6 indices becomes 6
        // vertices, numbered 0 to 5.
        mesh.indices.push_back(mesh.VertexCount());
        mesh.vertices.push_back({{vertex.pos.x, vertex.pos.y}, {}, std::bit_cast<Color32>(vertex.col)});
    }
    list.Add(mesh, PanelToScreen());
}

} // namespace ringpath::engine
