/*
 * Turns the drops planned for a cell into items in the hero's backpack on the first entry.
 * ApplyPreview stores the plan, and HeroEnter acts on it once the base entry and its sway are
 * over. The _collected flag joins the two: a new plan clears it and the first entry sets it, so
 * later entries just end the block's logic. No screen closes here to release the waiting walk, so
 * HeroEnter must do that itself.
 */
#include "game/exploration/blocks/GemDrop.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "game/config/ItemData.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/hub/ItemContent.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/presentation/screens/PopMsgPanel.h"

namespace ringpath::game {

RINGPATH_REGISTER(GemDrop)

namespace {

constexpr float MessageSeconds = 2;

void PopAtCentre(const std::string& text)
{
    // Converting to float before halving keeps the half pixel: 1921 x 1080 gives (960.5, 540).
    const Vector2 centre = Vector2(Screen::Size()) * 0.5f;
    PopMsgPanel::PopMsg(text, Vector3(centre, 0), MessageSeconds, 1, true);
}

} // namespace

void GemDrop::OnCreate(std::shared_ptr<MapTile> tile, Ref<MapController> mapController)
{
    MapBlock::OnCreate(std::move(tile), mapController);
    _collected = false;
}

void GemDrop::ApplyPreview(const PreviewTileInfo& info)
{
    _drops.assign(info.drops.begin(), info.drops.end());
    _collected = false;
}

Task GemDrop::HeroEnter(Ref<Hero> hero)
{
    co_await MapBlock::HeroEnter(hero);
    if (!_collected) {
        GiveGemsToHero(hero);
        // Set whatever the backpack did: neither a refused gem nor a missing hero leads to another
        // try on the next visit.
        _collected = true;
    }
    // Outside the branch, because the base entry turns the flag on at every visit; left on, it
    // would keep WaitRunningComplete waiting forever.
    SetLogicRunning(false);
}

void GemDrop::GiveGemsToHero(Ref<Hero> hero)
{
    if (!hero || !hero->backpack || _drops.empty())
        return;
    // Drops are handled one by one: a null entry, an amount of zero or less, or an item that could
    // not be created is passed over without a message, and a refused gem does not stop the ones
    // after it.
    for (const auto& drop : _drops) {
        if (!drop || !drop->item || drop->finalAmount <= 0)
            continue;
        const std::string& name = drop->item->itemName;
        const auto gem =
            GameContent::Run(GameContent::itemContent().CreateItem, CreateItemArgs{.itemName = name,
                                                                                   .quantity = drop->finalAmount,
                                                                                   .需要搜刮 = false,
                                                                                   .quality = BlueprintQuality::Normal,
                                                                                   .isEnemyDrop = false,
                                                                                   .infiniteFloor = 0});
        if (!gem)
            continue;
        if (hero->backpack->AddItem(gem)) {
            Log::Info("[GemDrop] 获得宝石: {0} x{1}", name, drop->finalAmount);
            ShowPickupMessage(drop->item->DisplayName(), drop->finalAmount);
        } else {
            Log::Warning("[GemDrop] 背包已满，无法添加宝石: " + name);
            ShowBackpackFullMessage(drop->item->DisplayName());
        }
    }
}

void GemDrop::ShowPickupMessage(const std::string& itemName, int amount)
{
    PopAtCentre(Format("获得 {0} x{1}", itemName, amount));
}

void GemDrop::ShowBackpackFullMessage(const std::string& itemName)
{
    PopAtCentre("背包已满，无法获得 " + itemName);
}

} // namespace ringpath::game
