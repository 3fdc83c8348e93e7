/*
 * Reads a heal amount from the item's modifiers at equip time, then pays it out through the
 * owner's character on the base class's action callback.
 */
#include "game/effects/sustain/RegenEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

namespace ringpath::game {

void RegenEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    // The number of the Regen entry itself, whatever stands before it in the string.
    const std::vector<std::string_view> values = EntryValues(Entry(modifiers, "Regen"));
    // Without a Regen entry healAmount keeps its initial 0. The cast to int drops any fraction
    // that the quality scaling leaves.
    if (!values.empty())
        healAmount = static_cast<int>(ReadNumber(ParseValueWithQuality(values.front(), item), 0, 100000, 0, "N"));
    ListenToOwnerActions();
    if (owner)
        ShowLabel(BuffKey, Format("再生 每回合+{0}生命", healAmount));
}

void RegenEffect::OnOwnerAction()
{
    // The owner or its character may be gone when the action fires; then nothing is healed or
    // logged.
    const Ref<Character> character = owner ? owner->character() : nullptr;
    if (!character)
        return;
    character->RecoverHealth(static_cast<float>(healAmount), true, owner);
    Log::Info(Format("💚 再生：回复 {0} 点生命", healAmount));
}

std::optional<EffectValueInfo> RegenEffect::GetValueInfo() const
{
    return EffectValueInfo{"再生", Format("+{0}/回合", healAmount), Color(0.2f, 0.9f, 0.2f, 1)};
}

RINGPATH_EQUIPMENT_EFFECT(RegenEffect)

} // namespace ringpath::game
