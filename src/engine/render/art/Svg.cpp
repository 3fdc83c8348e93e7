/*
 * Brings SVG text into a form that SDL_image can rasterise at a chosen size. The constructor
 * splits the text at the end of its opening tag, settles the size and the viewBox from each other,
 * and rewrites gradients once. Rasterize joins the two parts again with the wanted width and
 * height between them, so one drawing can serve for many sizes.
 */
#include "engine/render/art/Svg.h"

#include "engine/core/Error.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>

namespace ringpath::engine {
namespace {

/// Empty when the tag has no such attribute.
std::string_view Attribute(std::string_view tag, std::string_view name)
{
    const std::string opening = fmt::format("{}=", name);
    for (std::size_t at = tag.find(opening, 1); at != tag.npos; at = tag.find(opening, at + 1)) {
        const std::string_view quoted = tag.substr(at + opening.size());
        // The white space keeps `width` from matching inside `stroke-width`, and the search starts
        // at 1 so that there is a character before the match. The value ends at the same kind of
        // quote that opened it, or with the tag if none follows.
        if (Text::IsWhiteSpace(tag[at - 1]) && !quoted.empty())
            return quoted.substr(1, quoted.find(quoted[0], 1) - 1);
    }
    return {};
}

float Length(std::string_view text)
{
    return ParseFloat(text.substr(0, text.find("px"))).value_or(0);
}

/// The rasteriser takes a gradient's `y2="1"` for one unit and not for the whole shape, but understands percentages.
std::string WithGradientsInPercent(std::string text)
{
    for (std::size_t at = text.find("Gradient "); at != text.npos; at = text.find("Gradient ", at + 1)) {
        const std::string tag = text.substr(at, text.find('>', at) - at);
        if (Attribute(tag, "gradientUnits") == "userSpaceOnUse")
            continue;
        std::string overrides;
        for (const std::string_view name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"})
            if (const std::optional<float> share = ParseFloat(Attribute(tag, name)))
                overrides += fmt::format(R"( {}="{}%")", name, *share * 100);
        // Goes behind the original attributes but before a closing slash, so that the later value
        // counts: after `y2="1"` comes `y2="100%"`.
        text.insert(at + tag.size() - tag.ends_with('/'), overrides);
    }
    return text;
}

} // namespace

Svg::Svg(std::string_view source, Vector2 bareSize) : size(bareSize), head("<svg"), body(source)
{
    if (const std::size_t start = source.find("<svg"); start != source.npos) {
        const std::size_t end = std::min(source.find('>', start), source.size() - 1);
        head = source.substr(start, end - start);
        body = source.substr(end + 1);
        viewBox = Attribute(head, "viewBox");
        // Replaces even a given bareSize. A length that is missing reads as 0 and is made up for
        // from the viewBox below.
        size = {Length(Attribute(head, "width")), Length(Attribute(head, "height"))};
    }
    const std::vector<std::string> view = Text::SplitTrimmed(Text::Replace(viewBox, ",", " "), " ");
    // With a viewBox of `0 0 64 32` and only a width in the tag, both sides come from the viewBox,
    // giving 64 by 32.
    if (view.size() != 4)
        viewBox = fmt::format("0 0 {} {}", size.x, size.y);
    else if (size.x <= 0 || size.y <= 0)
        size = {Length(view[2]), Length(view[3])};
    if (size.x <= 0 || size.y <= 0)
        throw FormatError("a drawing needs an <svg> tag with a viewBox, or a width and a height");
    body = WithGradientsInPercent(std::move(body));
}

Picture Svg::Rasterize(Vector2Int pixels) const
{
    // Of two attributes with one name, the rasteriser takes the later.
    const std::string sized = fmt::format(R"({} width="{}" height="{}" viewBox="{}" preserveAspectRatio="none">{})",
                                          head, pixels.x, pixels.y, viewBox, body);
    // Reads straight from the memory of `sized`, which therefore has to outlive it. IMG_LoadSVG_RW
    // does not close the stream, so the pointer does.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream.get()),
                                                                           SDL_FreeSurface);
    if (!surface)
        throw FormatError(fmt::format("a drawing cannot be rasterised: {}", SDL_GetError()));
    return Picture({surface->w, surface->h}, surface->pixels, surface->pitch).Resized(pixels);
}

} // namespace ringpath::engine
