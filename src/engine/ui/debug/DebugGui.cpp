/*
 * Translates each call of a panel's description into Dear ImGui items for the space and the
 * clicks, and into captions of `DebugLayer` for the texts. The layer's `flow` says where the
 * description stands: `Advance` reads it before an item, and `Section` swaps it for an area, row
 * or scroll view and puts it back after. Every text takes the same path: `Prepare` to measure it,
 * an ImGui item or a given rectangle for its room, then `Place`.
 */
#include "engine/ui/debug/DebugGui.h"

#include "engine/core/Error.h"
#include "engine/ui/debug/DebugLayer.h"

#include <imgui.h>

namespace ringpath::engine {
namespace {

constexpr Vector2 buttonPadding{16, 10};
constexpr ImU32 boxColor = IM_COL32(14, 20, 22, 235);

ImVec2 ToImGui(Vector2 vector)
{
    return {vector.x, vector.y};
}

Rect LastItem()
{
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return Rect::FromCorners({min.x, min.y}, {max.x, max.y});
}

/// A part of a panel with a flow of its own. It is closed even when its contents throw.
class Section {
public:
    // `flow` is declared before `outer`, so the reference is bound by the time the exchange here
    // uses it. Keep that order.
    Section(DebugLayer::Flow inner, void (*close)()) : outer(std::exchange(flow, inner)), close(close) {}
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;
    ~Section()
    {
        // A font size set inside the section ends here too, since it is part of the flow that is
        // replaced.
        close();
        flow = outer;
    }

private:
    DebugLayer::Flow& flow = DebugLayer::Open().flow;
    DebugLayer::Flow outer;
    void (*close)();
};

/// Moves on to where the next thing goes.
DebugLayer& Advance()
{
    DebugLayer& layer = DebugLayer::Open();
    Require(layer.flow.isInArea, "this part of a debug panel belongs inside DebugGui::Area");
    // The first thing in a row must not ask for `SameLine`, or it would join whatever came before
    // the row.
    if (layer.flow.isRow && !layer.flow.isEmpty)
        ImGui::SameLine();
    layer.flow.isEmpty = false;
    return layer;
}

Vector2 SizeFor(const TextLayout& text, Vector2 asked, Vector2 padding, const DebugLayer::Flow& flow)
{
    // In a row, a text 100 wide with a padding of 16 gets 100 + 32 + 1 = 133. Outside one it takes
    // the width that is left, and its height follows from how it wraps there.
    const float natural = flow.isRow ? text.PreferredWidth() + 2 * padding.x + 1 : ImGui::GetContentRegionAvail().x;
    const float width = asked.x > 0 ? asked.x : natural;
    return {width, asked.y > 0 ? asked.y : text.PreferredHeight(width) + 2 * padding.y};
}

void Column(DebugLayer& layer, Vector2 size, ImGuiWindowFlags flags, const DebugGui::Contents& contents)
{
    ImGui::BeginChild(layer.NextId(), ToImGui(size), false, flags);
    // Made after `BeginChild`, so that `EndChild` has a child to close. The new flow is not a row,
    // so a scroll view inside a row still runs downwards.
    const Section column({.fontSize = layer.flow.fontSize, .isInArea = true}, &ImGui::EndChild);
    contents();
}

/// Follows the view, unless the caller has changed the distance since the last frame.
void SynchroniseScroll(float& distance)
{
    // The storage belongs to the current window, so this has to run inside the scrolling child.
    // Say 40 was reported last time: if the caller still holds 40 and the wheel has gone to 70,
    // the caller gets 70; if the caller now holds 0, the view is sent to 0.
    float& reported = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("scroll"));
    if (distance != reported)
        ImGui::SetScrollY(distance);
    else
        distance = ImGui::GetScrollY();
    reported = distance;
}

bool GridCell(std::string_view text, Vector2 size, bool isSelected)
{
    ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetColorU32(isSelected ? ImGuiCol_ButtonActive : ImGuiCol_Button));
    const bool isClicked = DebugGui::Button(text, size);
    ImGui::PopStyleColor();
    return isClicked;
}

} // namespace

void DebugGui::SetFontSize(float size)
{
    DebugLayer::Open().flow.fontSize = size;
}

void DebugGui::Box(const Rect& place, std::string_view title)
{
    DebugLayer& layer = DebugLayer::Open();
    // Also keeps the game's pointer away from the ground between areas.
    layer.Cover(place);
    ImGui::GetWindowDrawList()->AddRectFilled(ToImGui(place.Min()), ToImGui(place.Max()), boxColor,
                                              ImGui::GetStyle().FrameRounding);
    if (title.empty())
        return;
    layer.Prepare(title,
                  {.size = layer.flow.fontSize, .align = TextAlign::Center, .verticalAlign = VerticalAlign::Middle});
    layer.Place({place.x, place.y, place.width, layer.flow.fontSize * 1.6f}, /*isButton=*/false);
}

void DebugGui::Area(const Rect& place, const Contents& contents)
{
    DebugLayer& layer = DebugLayer::Open();
    Require(!layer.flow.isInArea, "one area of a debug panel cannot lie in another");
    layer.Cover(place);
    // ImGui opens a child window at the cursor, so the cursor has to be moved first.
    ImGui::SetCursorScreenPos(ToImGui(place.Min()));
    Column(layer, place.Size(), ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse, contents);
}

bool DebugGui::Button(const Rect& place, std::string_view text)
{
    bool isClicked = false;
    Area(place, [&] { isClicked = Button(text, place.Size()); });
    return isClicked;
}

void DebugGui::Label(std::string_view text, const DebugLabelStyle& style)
{
    DebugLayer& layer = Advance();
    const float fontSize = style.fontSize > 0 ? style.fontSize : layer.flow.fontSize;
    const TextLayout& layout = layer.Prepare(text, {.size = fontSize, .color = style.color, .align = style.align});
    // The dummy draws nothing. It claims the room, and `LastItem` then tells where that room came
    // to lie.
    ImGui::Dummy(ToImGui(SizeFor(layout, {style.width, 0}, {}, layer.flow)));
    layer.Place(LastItem(), /*isButton=*/false);
}

bool DebugGui::Button(std::string_view text, Vector2 size)
{
    DebugLayer& layer = Advance();
    const TextLayout& layout = layer.Prepare(text, {.size = layer.flow.fontSize,
                                                    .align = TextAlign::Center,
                                                    .verticalAlign = VerticalAlign::Middle,
                                                    .bestFit = true,
                                                    .minSize = layer.flow.fontSize / 2});
    // Every button has the same empty ImGui label, so the number tells them apart. Numbers follow
    // the order of the calls, so an item added earlier in a panel shifts the ids of those after
    // it.
    ImGui::PushID(layer.NextId());
    const bool isClicked = ImGui::Button("", ToImGui(SizeFor(layout, size, buttonPadding, layer.flow)));
    ImGui::PopID();
    layer.Place(LastItem(), /*isButton=*/true);
    return isClicked;
}

void DebugGui::Gap(float length)
{
    ImGui::Dummy(Advance().flow.isRow ? ImVec2(length, 0) : ImVec2(0, length));
}

void DebugGui::Row(const Contents& contents)
{
    const float fontSize = Advance().flow.fontSize;
    // The group makes the whole row one item, so what follows goes below its tallest part.
    ImGui::BeginGroup();
    const Section row({.fontSize = fontSize, .isInArea = true, .isRow = true}, &ImGui::EndGroup);
    contents();
}

void DebugGui::ScrollView(Vector2& scroll, Vector2 size, const Contents& contents)
{
    Column(Advance(), size, ImGuiWindowFlags_AlwaysVerticalScrollbar, [&] {
        SynchroniseScroll(scroll.y);
        contents();
    });
}

int DebugGui::SelectionGrid(int selected, std::span<const std::string> texts, int columns, float height)
{
    Require(columns > 0, "a selection grid needs a column");
    // The layer must be open before the style and the free width are read below, as it creates the
    // ImGui context and starts the frame.
    DebugLayer::Open();
    const int count = static_cast<int>(texts.size());
    // The rows are rounded up: 7 texts in 3 columns make (7 + 2) / 3 = 3. At least one row is
    // counted, so that an empty list does not divide by zero.
    const Vector2 cells(columns, std::max((count + columns - 1) / columns, 1));
    const Vector2 spacing{ImGui::GetStyle().ItemSpacing.x, ImGui::GetStyle().ItemSpacing.y};
    // One spacing is added first because n cells have only n - 1 gaps. For a width of 306, a gap
    // of 6 and 3 columns, a cell is 312 / 3 - 6 = 98, and 3 * 98 + 2 * 6 is 306 again.
    const Vector2 cellSize = (Vector2(ImGui::GetContentRegionAvail().x, height) + spacing) / cells - spacing;

    int chosen = selected;
    for (int first = 0; first < count; first += columns)
        Row([&] {
            for (int index = first; index < std::min(first + columns, count); ++index)
                if (GridCell(texts[index], cellSize, index == selected))
                    chosen = index;
        });
    return chosen;
}

} // namespace ringpath::engine
