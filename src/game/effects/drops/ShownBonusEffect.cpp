/*
 * Reads a whole percentage from the entry that the subclass names and shows it in the subclass's
 * texts. It subscribes to no battle event.
 */
#include "game/effects/drops/ShownBonusEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace ringpath::game {

void ShownBonusEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr)
{
    const Texts& texts = Shown();
    SetOwner(body, wearer, nullptr);
    // The whole number of the entry; an increment in parentheses is ignored.
    const std::vector<std::string_view> values = EntryValues(Entry(modifiers, texts.entryName));
    const std::string_view number = values.empty() ? std::string_view() : values.front();
    // Cuts the text at its first non-digit, so "30(+5)" gives 30; text without leading digits
    // gives 0.
    bonusPercent = ParseInt(number.substr(0, number.find_first_not_of("0123456789"))).value_or(0);
    // The format string comes from the subclass at run time, so it needs fmt::runtime.
    ShowLabel(std::string(texts.buffKey), fmt::format(fmt::runtime(texts.label), bonusPercent));
    Log::Info(fmt::format(fmt::runtime(texts.log), bonusPercent));
}

std::optional<EffectValueInfo> ShownBonusEffect::GetValueInfo() const
{
    const Texts& texts = Shown();
    return EffectValueInfo{std::string(texts.name), fmt::format(fmt::runtime(texts.value), bonusPercent), texts.color};
}

RINGPATH_REGISTER(ShownBonusEffect)

} // namespace ringpath::game
