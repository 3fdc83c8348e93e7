/*
 * Connects a tap on a base building to its screen, its crafting queue or another game system. Most
 * kinds go through the shared Interact, which runs the base behaviour, checks for a hero where the
 * kind asks for one, and opens the screen the kind names. Fuel buildings forward their work to the
 * crafting manager under their own station, so the queue lives there and not in the building. The
 * talent platform and the mailbox also report to their systems while they are being initialized.
 */
#include "game/base/BuildKinds.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/config/ConfigRecords.h"
#include "game/hero/PlayerController.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/hero/screens/EnlightenmentCanvas.h"
#include "game/hub/GameContent.h"
#include "game/story/letters/LetterSystem.h"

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
    // The hero is looked up at the tap itself, so a kind that needs one starts working as soon as
    // a hero exists. The base Interact has already run by then, even when no screen opens.
    if (NeedsHero() && !(player && player->hero)) {
        Log::Warning("找不到玩家");
        return;
    }
    OpenScreen(ScreenName());
}

CraftingQueue* FuelBuild::Queue() const
{
    CraftingManager* crafting = CraftingManager::Instance();
    return crafting ? crafting->GetQueue(station) : nullptr;
}

bool FuelBuild::StartCrafting(const CraftFormulaConfig* formula) const
{
    // The null checks come first in the chain, so formula->ID is not read from a missing formula.
    CraftingManager* crafting = CraftingManager::Instance();
    return formula && crafting &&
           crafting->StartCrafting(station, formula->ID, defaultCraftTime, formula->resultCount,
                                   BlueprintQuality::Normal);
}

void FuelBuild::AddFuel(const ItemInstance* fuelItem, int quantity) const
{
    if (CraftingManager* crafting = CraftingManager::Instance())
        crafting->AddFuel(station, fuelItem, quantity);
}

void EnlightenmentPlatform::Initialize(Ref<BuildController> owner, const std::string& name, Vector2Int gridPos,
                                       bool flipped, int level)
{
    // The base part is set up first; a missing talent system skips the mark but leaves the
    // building usable.
    Build::Initialize(owner, name, gridPos, flipped, level);
    if (WolfTalentSystem* talents = WolfTalentSystem::Instance())
        talents->MarkEnlightenmentBuilt();
}

void Mailbox::Initialize(Ref<BuildController> owner, const std::string& name, Vector2Int gridPos, bool flipped,
                         int level)
{
    Build::Initialize(owner, name, gridPos, flipped, level);
    if (LetterSystem* letters = LetterSystem::Instance())
        letters->NotifyMailboxBuilt();
}

void EnlightenmentPlatform::Interact(Ref<Node> interactor)
{
    Build::Interact(interactor);
    // The screen arrives through a callback, so opening and showing it belong inside the lambda.
    EnlightenmentCanvas::GetSingleton(
        Callback<void(Ref<EnlightenmentCanvas>)>::Unowned([](Ref<EnlightenmentCanvas> screen) {
            screen->Open(CanvasType::FullPanel, false);
            screen->Show();
        }));
}

} // namespace ringpath::game
