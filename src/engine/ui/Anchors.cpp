/*
 * Reads the anchors that content gives, in either of two forms. A list is taken as four shares,
 * and anything else as text that is looked up by name in a fixed table.
 */
#include "engine/ui/Anchors.h"

#include <algorithm>
#include <ranges>

namespace ringpath::engine {
namespace {

struct Preset {
    std::string_view name;
    Anchors anchors;
};

// Shares count from the bottom left, so y is 1 at the top: `top-stretch` runs from (0, 1) to (1,
// 1), the full width at no height.
const Preset presets[] = {
    {"top-left", Anchors::At({0, 1})},          {"top", Anchors::At({0.5f, 1})},
    {"top-right", Anchors::At({1, 1})},         {"left", Anchors::At({0, 0.5f})},
    {"center", Anchors::At({0.5f, 0.5f})},      {"right", Anchors::At({1, 0.5f})},
    {"bottom-left", Anchors::At({0, 0})},       {"bottom", Anchors::At({0.5f, 0})},
    {"bottom-right", Anchors::At({1, 0})},      {"top-stretch", {{0, 1}, {1, 1}}},
    {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}}, {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},         {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},        {"fill", Anchors::Fill()},
};

} // namespace

void ValueCodec<Anchors>::Read(Anchors& value, const Data& data, Reader& reader)
{
    if (data.IsList()) {
        Vector4 shares;
        ValueCodec<Vector4>::Read(shares, data, reader);
        // `[0, 0.5, 1, 0.5]` comes out the same as `middle-stretch`.
        value = {{shares.x, shares.y}, {shares.z, shares.w}};
        return;
    }
    const auto* preset = std::ranges::find(presets, reader.ReadText(data), &Preset::name);
    // The message takes its names from the same table, so a new preset shows up there by itself.
    if (preset == std::end(presets))
        reader.Fail(
            data, fmt::format("should be one of {}", fmt::join(presets | std::views::transform(&Preset::name), ", ")));
    value = preset->anchors;
}

} // namespace ringpath::engine
