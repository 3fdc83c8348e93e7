// Loading the mythic effects and drawing one.
#include "game/config/MythicEffectManager.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "game/config/ConfigRow.h"

namespace ringpath::game {

MythicEffectConfig::MythicEffectConfig(const std::vector<std::string>& fields)
{
    if (fields.size() <= 4)
        return;
    effectKey = fields[0];
    modifierFormat = fields[1];
    value = ParseFloat(fields[2]).value_or(0);
    description = fields[3];
    weight = ParseInt(fields[4]).value_or(0);
}

std::string MythicEffectConfig::GetModifierString() const
{
    // With a format of "+{0}%" and a value of 2.5 the result is "+2.5%"; a format without the mark
    // comes back unchanged.
    return Text::Replace(modifierFormat, "{0}", fmt::format("{}", value));
}

MythicEffectManager::Loaded& MythicEffectManager::Get()
{
    return Store::Get<Loaded>();
}

void MythicEffectManager::Init()
{
    Loaded& loaded = Get();
    if (loaded.initialized)
        return;
    // The effects and their total start from nothing together, as the loop below adds to both.
    loaded = {};
    const std::optional<std::string> text = Resources::LoadText("configData/MythicEffectConfig");
    if (!text) {
        Log::Warning("[MythicEffectManager] 无法加载 MythicEffectConfig.csv");
        return;
    }
    std::vector<std::string> lines = ConfigRow::SplitLines(*text);
    // Blank lines go first, so that index 0 is the header even if the text opens with one.
    std::erase(lines, "");
    for (std::size_t index = 1; index < lines.size(); ++index) {
        // The quotes are dropped as the line is split, so a field is never left with any around it.
        const std::vector<std::string> fields = SplitQuotedLine(lines[index], false);
        if (fields.size() < 5)
            continue;
        loaded.effects.emplace_back(fields);
        // Added from the parsed entry, so the total equals the sum that GetRandomEffect walks
        // through. Both have to change together.
        loaded.totalWeight += loaded.effects.back().weight;
    }
    loaded.initialized = true;
    Log::Info("[MythicEffectManager] 加载了 {} 个神话效果，总权重 {}", loaded.effects.size(), loaded.totalWeight);
}

const MythicEffectConfig* MythicEffectManager::GetRandomEffect(int seed)
{
    Init();
    const Loaded& loaded = Get();
    if (loaded.effects.empty())
        return nullptr;
    // Weights of 10, 30 and 60 make a total of 100: a draw of 0 to 9 takes the first effect, 10 to
    // 39 the second and 40 to 99 the third. An effect of weight 0 adds no range of its own.
    const int draw = Random(seed).Next(loaded.totalWeight);
    int sum = 0;
    for (const MythicEffectConfig& effect : loaded.effects) {
        sum += effect.weight;
        if (draw < sum)
            return &effect;
    }
    // Reached when no running sum exceeds the draw, as with weights that are all 0 and a draw of
    // 0.
    return &loaded.effects.back();
}

std::span<const MythicEffectConfig> MythicEffectManager::AllEffects()
{
    Init();
    return Get().effects;
}

// Searches in table order, so the first of two rows with the same key is the one found.
const MythicEffectConfig* MythicEffectManager::GetEffectByKey(std::string_view effectKey)
{
    Init();
    for (const MythicEffectConfig& effect : Get().effects)
        if (effect.effectKey == effectKey)
            return &effect;
    return nullptr;
}

} // namespace ringpath::game
