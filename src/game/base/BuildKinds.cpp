#include "game/base/BuildKinds.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {

RINGPATH_REGISTER(ScreenBuild)
RINGPATH_REGISTER(BedBench)
RINGPATH_REGISTER(BuildBench)
RINGPATH_REGISTER(CraftBench)
RINGPATH_REGISTER(EquipBench)
RINGPATH_REGISTER(Portal)
RINGPATH_REGISTER(RepairBench)
RINGPATH_REGISTER(ResearchBench)
RINGPATH_REGISTER(TV)
RINGPATH_REGISTER(VendingMachine)
RINGPATH_REGISTER(EnlightenmentPlatform)
RINGPATH_REGISTER(Mailbox)
RINGPATH_REGISTER(FuelBuild)
RINGPATH_REGISTER(Campfire)
RINGPATH_REGISTER(Furnace)

void ScreenBuild::Interact(Ref<Node> interactor)
{
    Build::Interact(interactor);
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    if (NeedsHero() && !(player && player->hero)) {
        Log::Warning("找不到玩家");
        return;
    }
    OpenScreen(ScreenName());
}

} // namespace ringpath::game
