/*
 * Watches the battle's damage event and switches a flat attack bonus by the holder's health. OnAdd
 * subscribes, OnGetDamage adds or removes the bonus, and OnRemove unsubscribes and then clears it.
 * `_isBuffActive` records whether the bonus is on, so that repeated hits do not add it again.
 */
#include "game/combat/skills/support/InnocentSheepPassive.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

namespace ringpath::game {

RINGPATH_REGISTER(InnocentSheepPassive)

void InnocentSheepPassive::OnAdd(int index, Ref<Body> body)
{
    Skill::OnAdd(index, body);
    if (const Ref<Battle> battle = body ? body->battle() : nullptr)
        battle->mOnGetDamage.Add(this, &InnocentSheepPassive::OnGetDamage);
}

void InnocentSheepPassive::OnRemove()
{
    if (const Ref<Battle> battle = self ? self->battle() : nullptr)
        battle->mOnGetDamage.Remove(this, &InnocentSheepPassive::OnGetDamage);
    RemoveBonus();
}

bool InnocentSheepPassive::OnSkillDown(const BodyList&, float& skillHoldTime)
{
    skillHoldTime = 0;
    return false;
}

// The event's arguments are ignored: whichever hit raised it, the holder's present health decides.
// Healing alone therefore leaves the bonus on until the next damage event.
void InnocentSheepPassive::OnGetDamage(Ref<Character>, Ref<Character>, const std::shared_ptr<AttackDamageMessage>&)
{
    const Ref<Character> character = self ? self->character() : nullptr;
    if (!character)
        return;
    // At 100 maximum health, 50 removes the bonus and 49 adds it.
    if (self->CurrentHealth() / self->MaxHealth() >= 0.5f) {
        RemoveBonus();
        return;
    }
    if (_isBuffActive)
        return;
    _isBuffActive = true;
    character->data.GetOrCreateAttribute(PropertyType::Attack)
        .Add(BuffKey, Vector3(static_cast<float>(attackBonus), 0, 0));
    self->RegisterTempEffect(BuffKey, Format("无辜羊被动 攻击+{0}", attackBonus), -1);
    Log::Info(Format("无辜羊被动激活：攻击力+{0}", attackBonus));
}

void InnocentSheepPassive::RemoveBonus()
{
    if (!_isBuffActive)
        return;
    // Cleared before the holder is looked up, so the flag drops even when there is no character
    // left.
    _isBuffActive = false;
    if (const Ref<Character> character = self ? self->character() : nullptr) {
        character->data.SafeRemoveAttribute(PropertyType::Attack, BuffKey);
        self->UnregisterTempEffect(BuffKey);
    }
}

} // namespace ringpath::game
