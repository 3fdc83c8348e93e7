/*
 * Keeps the conversions' shared flag in the Store.
 */
#include "game/effects/conversions/AttributeConversionLock.h"

#include "engine/core/Store.h"

namespace ringpath::game {
namespace {

struct ConversionLockState {
    bool isLocked = false;
};

} // namespace

bool AttributeConversionLock::IsLocked()
{
    const ConversionLockState* state = Store::Find<ConversionLockState>();
    // No state yet means unlocked.
    return state && state->isLocked;
}

void AttributeConversionLock::Lock()
{
    // A flag, not a count: the first Unlock ends nested locks too, so callers test IsLocked before
    // taking a Scope.
    Store::Get<ConversionLockState>().isLocked = true;
}

void AttributeConversionLock::Unlock()
{
    Store::Get<ConversionLockState>().isLocked = false;
}

} // namespace ringpath::game
