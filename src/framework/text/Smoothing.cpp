/*
 * Scales an input by a factor worked out from it and the previous input of the same channel, which
 * is kept in the store between calls.
 */
#include "framework/text/Smoothing.h"

#include "engine/core/Ordered.h"
#include "engine/core/Store.h"

#include <algorithm>
#include <cmath>

namespace ringpath::framework::OtherTool {
namespace {

/// The last input of each channel.
struct LastInputs {
    OrderedMap<SmoothDynamicValueTag, float> lastInputDictionary;
};

} // namespace

float SmoothDynamicValue(SmoothDynamicValueTag tag, float input, int smoothLevel)
{
    float& last = Store::Get<LastInputs>().lastInputDictionary[tag];
    float result = input;
    // Avoids dividing by a sum near zero; the input is then returned unchanged. At level 1, a
    // first input of 4 gives 2 / 4 * 4 = 2, and a second 4 gives 2 / 8 * 4 = 1.
    if (std::abs(last + input) >= 0.001f) {
        const float power = 1.0f / static_cast<float>(smoothLevel + 1);
        result = std::max(std::pow(last, power), std::pow(input, power)) / (last + input) * input;
    }
    last = input;
    return result;
}

} // namespace ringpath::framework::OtherTool
