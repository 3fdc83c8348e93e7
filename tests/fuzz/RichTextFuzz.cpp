#include "engine/render/DrawList.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextLayout.h"
#include "fuzz/FuzzOne.h"
#include "fuzz/FuzzedGame.h"

#include <cmath>

// A marked-up text set in a box with the game's fonts, as a label sets it, and drawn. The first byte chooses how it is
// set; the rest is the markup. Every character lies on a line of the text, in order, at a finite place; and any text
// that is escaped before it is set in markup reads back as itself.
namespace ringpath::fuzz {

namespace {

bool IsFinite(const Rect& rect)
{
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height);
}

TextStyle StyleOf(std::uint8_t choice)
{
    return {.size = 20.0f + static_cast<float>(choice & 0x1F) * 3,
            .color = choice & 0x20 ? Color::white : Color::black,
            .wrap = (choice & 0x40) != 0,
            .bestFit = (choice & 0x80) != 0};
}

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    FuzzedGame::Get();
    const std::string_view markup = AsText(data + 1, size - 1);

    TextLayout layout;
    layout.SetStyle(StyleOf(data[0]));
    layout.SetBox({0, 0, 400, 300});
    layout.SetText(markup);
    const int count = layout.CharacterCount();
    const int lines = layout.LineCount();
    Require(IsFinite(layout.Bounds()) && std::isfinite(layout.FittedSize()), "the text has a finite size");
    for (int index = 0, line = 0; index < count; ++index) {
        Require(layout.LineOf(index) >= line && layout.LineOf(index) < lines, "characters lie on the lines in order");
        line = layout.LineOf(index);
        Require(IsFinite(layout.CharacterRect(index)), "a character has a finite place");
    }
    const int caret = layout.IndexAt({200, 150});
    Require(caret >= 0 && caret <= count, "a point finds a caret position inside the text");
    DrawList list;
    list.Reset({400, 300});
    layout.Draw(list, Affine());

    const RichText escaped = RichText::Parse(RichText::Escape(markup));
    Require(escaped.characters == RichText::Plain(markup).characters && escaped.runs.empty(),
            "an escaped text reads back as itself");
    return 0;
}

} // namespace ringpath::fuzz
