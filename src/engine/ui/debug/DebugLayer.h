#pragma once

#include "engine/core/Object.h"
#include "engine/render/DrawMesh.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/debug/DebugGui.h"

struct ImDrawCmd;
struct ImDrawList;

namespace ringpath::engine {

/// What stands behind `DebugGui`. Dear ImGui arranges the panels, follows the pointer and makes the shapes; the texts
/// are set by us, so that they are sharp at any size and have every glyph. Nothing of it exists before the first panel.
class DebugLayer final : public Object {
public:
    /// A text of a panel.
    struct Caption {
        TextLayout layout;
        /// In screen pixels: its label or button, and the part of that which is not scrolled away.
        Rect rect;
        Rect visibleRect;
        bool isButton = false;
    };

    /// How things follow each other in the part of a panel that is being described.
    struct Flow {
        float fontSize = DebugGui::defaultFontSize;
        bool isInArea = false;
        bool isRow = false;
        bool isEmpty = true;
    };

    DebugLayer();
    DebugLayer(const DebugLayer&) = delete;
    DebugLayer& operator=(const DebugLayer&) = delete;
    ~DebugLayer() override;

    // As of the last frame.
    static std::span<const Caption> Captions();
    static bool Covers(Vector2 screenPoint);

    /// Begins this frame's panels, if nobody has yet.
    static DebugLayer& Open();
    int NextId() { return ++lastId; }
    void Cover(const Rect& place);
    /// The next caption, to be measured and then placed.
    const TextLayout& Prepare(std::string_view text, const TextStyle& style);
    void Place(const Rect& place, bool isButton);

    Flow flow;

private:
    void Begin();
    void Finish();
    void Forget();
    void Draw(DrawList& list);
    void DrawShapes(DrawList& list, const ImDrawList& shapes, const ImDrawCmd& command);

    bool isOpen = false;
    int lastId = 0;
    /// Kept from frame to frame, so that a text which stays is not set again.
    std::vector<Caption> captions;
    std::size_t captionCount = 0;
    std::vector<Rect> covered;
    DrawMesh mesh;
};

} // namespace ringpath::engine
