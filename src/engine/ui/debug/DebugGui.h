#pragma once

#include "engine/render/Screen.h"
#include "engine/render/text/TextStyle.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace ringpath::engine {

struct DebugLabelStyle {
    /// 0 is the current font size.
    float fontSize = 0;
    Color color = Color::white;
    TextAlign align = TextAlign::Left;
    float width = 0;
};

/// Panels for developers, above everything else. A component describes its panel in each `OnUpdate` for as long as it
/// is to be seen, and the game has no pointer where a panel lies.
///
/// Lengths are units of `Screen::layoutSize`, from the top left corner. Inside an area, things follow each other
/// downwards, or in a row to the right. A width of 0 fills the area, or in a row fits the text; a height of 0 fits it.
class DebugGui {
public:
    using Contents = std::function<void()>;

    static constexpr float defaultFontSize = 24;
    /// For the labels and buttons that follow, until the end of the area or of the frame.
    static void SetFontSize(float size);

    /// A dark ground, under any areas.
    static void Box(const Rect& place, std::string_view title = {});
    static void Area(const Rect& place, const Contents& contents);
    /// True in the frame in which it is clicked.
    static bool Button(const Rect& place, std::string_view text);

    // These go inside an area.
    static void Label(std::string_view text, const DebugLabelStyle& style = {});
    static bool Button(std::string_view text, Vector2 size = {});
    static void Gap(float length);
    static void Row(const Contents& contents);
    /// Scrolls up and down, and always shows its bar. `scroll.y` is how far, and may be set. A height of 0 fills.
    static void ScrollView(Vector2& scroll, Vector2 size, const Contents& contents);
    /// Gives the index that is now selected.
    static int SelectionGrid(int selected, std::span<const std::string> texts, int columns, float height);
};

} // namespace ringpath::engine
