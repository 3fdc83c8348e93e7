/*
 * Turns markup with colour, size and noparse tags into plain characters plus a list of runs, each
 * saying which colour and scale hold from some character on. The parser walks from one '<' to the
 * next, copies the text before each valid tag and lets a reader with two stacks work out the new
 * state. Whatever is not a valid tag stays in the text as written. Escaping is the reverse: it
 * wraps text so that parsing gives it back unchanged.
 */
#include "engine/render/text/RichText.h"

#include "engine/core/Parse.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace ringpath::engine {
namespace {

constexpr float largestScale = 20;
constexpr std::string_view noParse = "<noparse>";
constexpr std::string_view noParseEnd = "</noparse>";

struct Tone {
    std::string_view name;
    std::string_view onDark;
    std::string_view onLight;
};

// Each name has a lighter shade for dark grounds and a darker one for light grounds.
constexpr Tone tones[] = {
    {"green", "#6CC070", "#27702C"},  {"red", "#EF5350", "#B3261E"},  {"yellow", "#F7D45C", "#856000"},
    {"orange", "#F5A03C", "#A34F00"}, {"blue", "#5FAAF0", "#1A5AA8"}, {"purple", "#BE8CF0", "#6E3AAE"},
    {"cyan", "#62D4D8", "#0B6B73"},   {"gray", "#9FB0AB", "#6B6252"}, {"grey", "#9FB0AB", "#6B6252"},
    {"white", "#FFFFFF", "#3A2C16"},
};

/// Follows the tags of one text.
class TagReader {
public:
    TagReader(float fontSize, RichText::Ground ground) : fontSize(fontSize), ground(ground) {}

    /// Takes what stands between the angle brackets, and returns false when that is no tag.
    bool Read(std::string_view tag)
    {
        constexpr std::string_view color = "color=";
        constexpr std::string_view size = "size=";
        if (tag.starts_with(color))
            return Push(colors, ColorOf(tag.substr(color.size())));
        if (tag.starts_with(size))
            return Push(scales, ScaleOf(tag.substr(size.size())));
        // A closing tag with nothing open is no tag and so remains visible. Colours and sizes have
        // separate stacks, so their tags may overlap instead of nesting.
        return (tag == "/color" && Pop(colors)) || (tag == "/size" && Pop(scales));
    }

    // The innermost open tag of each kind wins. Without one, the colour is left unset and the
    // scale is 1.
    RichText::Run RunFrom(int start) const
    {
        return {start, colors.empty() ? std::nullopt : std::optional(colors.back()),
                scales.empty() ? 1 : scales.back()};
    }

private:
    template <class T>
    static bool Push(std::vector<T>& open, std::optional<T> value)
    {
        if (value)
            open.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& open)
    {
        if (open.empty())
            return false;
        open.pop_back();
        return true;
    }

    std::optional<Color> ColorOf(std::string_view value) const
    {
        for (const Tone& tone : tones)
            if (value == tone.name)
                return Color::Parse(ground == RichText::Ground::Dark ? tone.onDark : tone.onLight);
        return Color::Parse(value);
    }

    // At a font size of 32, both "150%" and "48" give 1.5. Text that is no number counts as 0 and
    // is refused along with negative and oversized values.
    std::optional<float> ScaleOf(std::string_view value) const
    {
        const bool isPercent = value.ends_with('%');
        const float scale =
            ParseFloat(value.substr(0, value.size() - isPercent)).value_or(0) / (isPercent ? 100 : fontSize);
        return scale > 0 && scale <= largestScale ? std::optional(scale) : std::nullopt;
    }

    float fontSize;
    RichText::Ground ground;
    std::vector<Color> colors;
    std::vector<float> scales;
};

} // namespace

RichText RichText::Parse(std::string_view markup, float fontSize, Ground ground)
{
    RichText result;
    TagReader reader(fontSize, ground);
    // Everything before this byte is already in the result. A '<' that is no tag does not move it,
    // so it is copied with the text that follows.
    std::size_t taken = 0;
    for (std::size_t open = markup.find('<'); open != markup.npos; open = markup.find('<', open + 1)) {
        if (markup.substr(open).starts_with(noParse)) {
            result.characters += Text::DecodeLenient(markup.substr(taken, open - taken));
            const std::size_t literal = open + noParse.size();
            // A region that is never closed reaches to the end of the markup.
            const std::size_t end = std::min(markup.find(noParseEnd, literal), markup.size());
            result.characters += Text::DecodeLenient(markup.substr(literal, end - literal));
            taken = std::min(end + noParseEnd.size(), markup.size());
            // The loop searches from `open + 1`, which is thus the first byte after the region.
            open = taken - 1;
            continue;
        }
        // Another '<' before any '>' rules out a tag here, so in "a < b <size=50%>" the second one
        // still gets its turn.
        const std::size_t close = markup.find_first_of("<>", open + 1);
        if (close == markup.npos || markup[close] != '>' || !reader.Read(markup.substr(open + 1, close - open - 1)))
            continue;
        result.characters += Text::DecodeLenient(markup.substr(taken, open - taken));
        // Comes after the text is added, since runs count decoded characters and not bytes:
        // "a<color=red>b</color>c" gives "abc" with runs from 1 and 2.
        result.runs.push_back(reader.RunFrom(static_cast<int>(result.characters.size())));
        taken = close + 1;
    }
    result.characters += Text::DecodeLenient(markup.substr(taken));
    return result;
}

std::string RichText::Escape(std::string_view text)
{
    // Only a '<' can begin a tag: text without one reads back as itself already.
    if (text.find('<') == text.npos)
        return std::string(text);
    // Outside a region "</noparse>" is no tag, so it stands between two regions as itself.
    const std::vector<std::string> parts = Text::Split(text, noParseEnd);
    // "a<b</noparse>c" becomes "<noparse>a<b</noparse></noparse><noparse>c</noparse>", where the
    // second closing tag is read as text.
    std::string markup;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            markup += noParseEnd;
        markup += noParse;
        markup += parts[i];
        markup += noParseEnd;
    }
    return markup;
}

RichText RichText::Plain(std::string_view text)
{
    return {Text::DecodeLenient(text)};
}

} // namespace ringpath::engine
