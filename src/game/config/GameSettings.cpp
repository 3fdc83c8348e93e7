// Finding the game-wide tuning asset.
#include "game/config/GameSettings.h"

#include "engine/core/Store.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/Resources.h"

namespace ringpath::game {

// Loads the tuning asset at the first request and keeps it in the `Store` for later calls.
RINGPATH_REGISTER(GameSettings)

namespace {

struct HeldSettings {
    Ref<GameSettings> settings;
};

} // namespace

Ref<GameSettings> GameSettings::Instance()
{
    Ref<GameSettings>& held = Store::Get<HeldSettings>().settings;
    // An absent asset leaves this empty, so each call tries again.
    if (!held)
        held = Resources::Load<GameSettings>("ScriptableObjects/GameSettings");
    return held;
}

} // namespace ringpath::game
