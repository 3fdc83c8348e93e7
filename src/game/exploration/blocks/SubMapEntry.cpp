/*
 * Shows a dialog for a sub-map and, when the hero goes in, wears one ticket and asks the map
 * controller for the switch. ApplyPreview must have stored a config before the entry, or HeroEnter
 * gives up. HeroEnter does not wait for the dialog; from then on two callbacks carry control,
 * OnClose ending the logic and OnEnter running ConsumeTicketAndEnter. The ways out of that method
 * clear the running flag, directly or through EnterSubMap, because the walk waits for it.
 */
#include "game/exploration/blocks/SubMapEntry.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/config/MapConfig.h"
#include "game/exploration/blocks/screens/SubMapEntryCanvas.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(SubMapEntry)

void SubMapEntry::ApplyPreview(const PreviewTileInfo& info)
{
    _subMapConfig = info.subMapConfig;
    if (!_subMapConfig || !_subMapConfig->entryIcon)
        return;
    // The first child whose subtree has a renderer gets the icon, and the search stops there. It
    // starts at the children, so a renderer on the entry's own node keeps its sprite.
    for (const Ref<Node>& child : GetNode()->Children())
        if (const Ref<SpriteRenderer> sprite = child->GetInChildren<SpriteRenderer>(Search::IncludeInactive)) {
            sprite->sprite = _subMapConfig->entryIcon;
            return;
        }
}

Task SubMapEntry::HeroEnter(Ref<Hero> hero)
{
    co_await MapBlock::HeroEnter(hero);
    if (!_subMapConfig) {
        Log::Error("[SubMapEntry] 子地图配置为空！");
        // No dialog opens on this path, so no callback would clear the flag later.
        SetLogicRunning(false);
        co_return;
    }
    TutorialSystem* tutorial = TutorialSystem::Instance();
    const bool isTutorialMode = tutorial && tutorial->TryStartSubMapEntryTutorial();
    SubMapEntryCanvasData data{.mapName = _subMapConfig->mapName,
                               .maxDepth = _subMapConfig->maxDepth,
                               .OnClose = {this, [this] { SetLogicRunning(false); }},
                               .OnEnter = {this, [this] { ConsumeTicketAndEnter(); }},
                               .tickets = _subMapConfig->startTickets,
                               .isTutorialMode = isTutorialMode};
    // A dialog over the map: opened as a popup, it leaves the inventory below it in place.
    SubMapEntryCanvas::GetSingleton<SubMapEntryCanvas>({this, [data](Ref<SubMapEntryCanvas> canvas) {
                                                            canvas->Open(CanvasType::PopUpPanel, false);
                                                            canvas->Show(data);
                                                        }});
}

// Needs a config, which HeroEnter has checked before it hands out the callback. The listed tickets
// are alternatives: the first one that the hero can use pays for the whole entry.
void SubMapEntry::ConsumeTicketAndEnter()
{
    const Ref<Hero> hero = Hero::SceneHero();
    if (!hero) {
        SetLogicRunning(false);
        return;
    }
    // An empty list means free entry. A list whose entries all lack an item does not: it runs
    // through the loop and ends at the warning.
    if (_subMapConfig->startTickets.empty()) {
        Log::Info("[SubMapEntry] 无需门票，免费进入");
        EnterSubMap();
        return;
    }
    // One requirement is tried in the backpack, the right hand and the left hand before the next
    // one has its turn. With requirements A and B, an A in the left hand is used before a B in the
    // backpack.
    for (const TicketRequirement& ticket : _subMapConfig->startTickets) {
        if (!ticket.item)
            continue;
        const std::string& name = ticket.item->itemName;
        const auto& items = hero->backpack->items;
        const auto inBackpack = std::ranges::find_if(
            items, [&ticket](const ItemPtr& item) { return SubMapEntryCanvas::IsUsableTicket(item, ticket); });
        if (inBackpack != items.end()) {
            ConsumeTicketFromBackpack(hero, *inBackpack, name);
            EnterSubMap();
            return;
        }
        for (const HeroSlotType hand : {HeroSlotType::RightHand, HeroSlotType::LeftHand}) {
            const ItemPtr held = hero->equipment->GetEquippedItem(hand);
            if (SubMapEntryCanvas::IsUsableTicket(held, ticket)) {
                ConsumeTicketFromEquipment(hero, held, hand, name);
                EnterSubMap();
                return;
            }
        }
    }
    Log::Warning("[SubMapEntry] 没有找到可用的门票物品");
    // No ticket was worn and the map stays, but the block still has to finish.
    SetLogicRunning(false);
}

void SubMapEntry::ConsumeTicketFromBackpack(Ref<Hero> hero, const std::shared_ptr<ItemInstance>& item,
                                            const std::string& itemName)
{
    Inventory& backpack = *hero->backpack;
    item->ConsumeDurability(TicketDurabilityCost);
    // Raised for the wear itself, whether or not the ticket is used up by it.
    backpack.OnItemChanged(item);
    Log::Info("[SubMapEntry] 消耗背包中 {0} 耐久度 {1}，剩余 {2}", itemName, TicketDurabilityCost,
              item->currentDurability);
    if (item->currentDurability > 0)
        return;
    std::erase(backpack.items, item);
    backpack.OnItemRemoved(item);
    Log::Info("[SubMapEntry] " + itemName + " 耐久度耗尽，已移除");
}

void SubMapEntry::ConsumeTicketFromEquipment(Ref<Hero> hero, const std::shared_ptr<ItemInstance>& item,
                                             HeroSlotType slotType, const std::string& itemName)
{
    item->ConsumeDurability(TicketDurabilityCost);
    hero->equipment->OnItemChanged(item);
    Log::Info("[SubMapEntry] 消耗{0}装备 {1} 耐久度 {2}，剩余 {3}", EnumName(slotType), itemName, TicketDurabilityCost,
              item->currentDurability);
    // Reads the durability that is left after the wear: exactly 0 counts as used up and empties
    // the hand, while 1 keeps the ticket equipped.
    if (item->currentDurability > 0)
        return;
    hero->equipment->UnequipItem(slotType);
    Log::Info("[SubMapEntry] " + itemName + " 耐久度耗尽，已卸下");
}

void SubMapEntry::EnterSubMap()
{
    if (const Ref<MapController> map = GameContent::Context().mapCtrl) {
        Log::Info("[SubMapEntry] 进入子地图: " + _subMapConfig->mapName);
        map->EnterSubMap(_subMapConfig);
    }
    // Cleared after the switch has been asked for, so the walk does not go on before that. It is
    // also reached without a map controller, when there is no switch at all.
    SetLogicRunning(false);
}

} // namespace ringpath::game
