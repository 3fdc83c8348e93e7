/*
 * Maps plain random draws onto integers with regular gaps. The generator and the named
 * configurations share one State in the Store. A draw by name reads its configuration, passes the
 * numbers to the arithmetic overload and then stores the moved offset.
 */
#include "framework/random/IgnoreRandom.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "framework/timing/UpdateEx.h"

#include <fmt/format.h>

#include <array>
#include <limits>

namespace ringpath::framework {

struct IgnoreRandom::State {
    Random systemRandom;
    OrderedMap<std::string, Config> configLib{{"test", {.normal = 2, .ignore = 1, .offset = 0, .offsetAcc = 1}}};
};

Random& IgnoreRandom::systemRandom()
{
    return Store::Get<State>().systemRandom;
}

OrderedMap<std::string, IgnoreRandom::Config>& IgnoreRandom::configLib()
{
    return Store::Get<State>().configLib;
}

int IgnoreRandom::Next(std::string_view configId)
{
    Config* config = Find(configLib(), configId);
    if (!config)
        throw Error(fmt::format("[IgnoreRandom] there is no configuration \"{}\"", configId));
    const int draw = Next(config->normal, config->ignore, config->offset);
    // Moved only after the draw, which has already rejected a period of 0. The remainder keeps
    // "test" going through 0, 1, 2 and back to 0.
    config->offset =
        static_cast<int>((std::int64_t{config->offset} + config->offsetAcc) % (config->normal + config->ignore));
    return draw;
}

int IgnoreRandom::Next(int normal, int ignore, int offset)
{
    const std::int64_t period = std::int64_t{normal} + ignore;
    Require(normal > 0 && period > 0, "a draw that skips values needs some values to draw");
    const std::int64_t start = offset % period;
    // Bounding k by the number of periods that fit keeps the result within int, even when normal
    // is 1.
    const std::int64_t cycles = (std::int64_t{std::numeric_limits<int>::max()} - start) / period + 1;
    const std::int64_t k = systemRandom().Next() % cycles;
    // Each full run of normal values jumps over one gap: with normal 2, ignore 1 and start 0, k =
    // 5 gives 5 + 2 * 1 = 7.
    return static_cast<int>(start + k + k / normal * ignore);
}

void IgnoreRandom::Test()
{
    UpdateEx::Node node;
    node.timeLength = std::numeric_limits<float>::max();
    node.updateAction =
        Callback<void(float)>::Unowned([sum = std::array<int, 3>{}, sameCount = 0, last = -1](float) mutable {
            int value = Next("test");
            Log::Info("{}", value);
            value = (value % 3 + 3) % 3;
            Log::Info("{}", value);
            ++sum[value];
            Log::Info("sum[{}]: {}", value, sum[value]);
            sameCount = value == last ? sameCount + 1 : 0;
            Log::Info("sameCount : {}", sameCount);
            // The initial "test" offsets 0, 1, 2 skip the residues 2, 0, 1 in turn, so no residue
            // can fill three successive draws.
            if (sameCount > 1)
                Log::Error("---------- sameCount >= 2  ----------");
            last = value;
        });
    UpdateEx::Add(node);
}

} // namespace ringpath::framework
