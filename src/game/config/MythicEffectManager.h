#pragma once

#include "engine/core/Namespace.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

/// One special effect that a mythic piece of equipment may receive, a row of "configData/MythicEffectConfig".
struct MythicEffectConfig {
    /// Fills nothing from four fields or fewer. Quotes around a field are dropped; a number that does not parse is 0.
    explicit MythicEffectConfig(const std::vector<std::string>& fields);

    /// `modifierFormat` with `value` in place of "{0}", written in its shortest form.
    std::string GetModifierString() const;

    std::string effectKey;
    std::string modifierFormat;
    float value = 0;
    std::string description;
    int weight = 0;
};

/// The table of mythic effects, from which a new mythic item draws its effect by weight from its seed. The table is
/// loaded at start-up; while it is missing, every lookup tries again.
class MythicEffectManager {
public:
    static void Init();
    /// The same seed always draws the same effect. None while there are no effects.
    static const MythicEffectConfig* GetRandomEffect(int seed);
    static const MythicEffectConfig* GetEffectByKey(std::string_view effectKey);
    /// Every effect of the table, in its order.
    static std::span<const MythicEffectConfig> AllEffects();

private:
    struct Loaded {
        std::vector<MythicEffectConfig> effects;
        int totalWeight = 0;
        bool initialized = false;
    };

    static Loaded& Get();
};

} // namespace ringpath::game
