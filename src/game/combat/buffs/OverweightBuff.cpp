/*
 * Puts one attack-speed modifier on the holder when added and takes it off by the same key when
 * removed. Further applications leave the modifier alone, so the slowdown does not deepen.
 */
#include "game/combat/buffs/OverweightBuff.h"

#include "engine/core/Log.h"
#include "game/combat/Body.h"
#include "game/combat/stats/CharacterData.h"

namespace ringpath::game {

RINGPATH_REGISTER(OverweightBuff)

namespace {

/// The speed that a body without an attack speed set has.
constexpr float neutralAttackSpeed = 10;
constexpr float speedLoss = -0.5f;

} // namespace

void OverweightBuff::OnAdd()
{
    Buff::OnAdd();
    showUI = true;
    ApplyEffect();
}

// Only the source and level are updated; the lifetime is ignored because this buff does not run on
// a timer.
void OverweightBuff::ReFlush(Ref<Body> from, int addLevel, float, float)
{
    fromBody = from;
    level = addLevel;
    isFreshlyMade = false;
}

void OverweightBuff::OnRemove()
{
    RemoveEffect();
    Buff::OnRemove();
}

void OverweightBuff::ApplyEffect()
{
    CharacterData* data = HolderData();
    if (!data)
        return;
    // Has to be asked before `GetOrCreateAttribute`, after which a set exists either way. A newly
    // made set gets base 10, so the loss of half leaves 5 when nothing else modifies it.
    const bool hadSet = data->Find(PropertyType::AttackSpeed) != nullptr;
    AttributeSet& speed = data->GetOrCreateAttribute(PropertyType::AttackSpeed);
    if (!hadSet)
        speed.SetBase(neutralAttackSpeed);
    speed.Add(modifierKey, Vector2(0, speedLoss));
    Log::Info("[超重] {} 攻速降为 {}", selfBody->BodyName(), speed.Value());
}

void OverweightBuff::RemoveEffect()
{
    if (CharacterData* data = HolderData()) {
        data->SafeRemoveAttribute(PropertyType::AttackSpeed, modifierKey);
        Log::Info("[超重] {} 攻速恢复为 {}", selfBody->BodyName(), data->AttackSpeed());
    }
}

} // namespace ringpath::game
