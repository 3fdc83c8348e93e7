/*
 * Shows the entry dialog of a sub-map and decides whether its enter button works. Show stores the
 * request, checks the tickets once and caches the answer in _canEnter, which the button's state,
 * its text and the click handler then share. Tickets are looked for in the scene hero's backpack
 * and both hands. Entering and leaving both close the canvas, but the enter path drops the stored
 * close callback first.
 */
#include "game/exploration/blocks/screens/SubMapEntryCanvas.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/config/ItemData.h"
#include "game/hero/Hero.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(SubMapEntryCanvas)

bool SubMapEntryCanvas::IsUsableTicket(const ItemPtr& item, const TicketRequirement& ticket)
{
    // The limit is inclusive: a ticket with exactly 10 durability passes, one with 9.5 does not.
    return item && ticket.item && item->data == ticket.item && item->currentDurability >= TicketDurabilityCost;
}

void SubMapEntryCanvas::Show(SubMapEntryCanvasData data)
{
    _data = std::move(data);
    _isTutorialMode = _data.isTutorialMode;
    mapNameText->SetText(MapConfig::PlaceName(_data.mapName));
    depthText->SetText(Format("共 {0} 层", _data.maxDepth));
    // Tutorial mode blocks entry whatever the hero carries. The result must be set before
    // UpdateEnterButton reads it.
    _canEnter = !_isTutorialMode && CheckCanEnter(_data.tickets);
    UpdateEnterButton();
    closeOnceCallback = {this, [onClose = _data.OnClose] {
                             if (onClose)
                                 onClose();
                         }};
}

bool SubMapEntryCanvas::CheckCanEnter(const std::vector<TicketRequirement>& tickets)
{
    if (tickets.empty())
        return true;
    const Ref<Hero> hero = Hero::SceneHero();
    if (!hero)
        return false;
    // One matching ticket is enough; requirements without an item are skipped, so a list holding
    // nothing else refuses entry.
    return std::ranges::any_of(tickets, [&hero](const TicketRequirement& ticket) {
        if (!ticket.item)
            return false;
        const auto usable = [&ticket](const ItemPtr& item) { return IsUsableTicket(item, ticket); };
        return std::ranges::any_of(hero->backpack->items, usable) ||
               usable(hero->equipment->GetEquippedItem(HeroSlotType::RightHand)) ||
               usable(hero->equipment->GetEquippedItem(HeroSlotType::LeftHand));
    });
}

std::string SubMapEntryCanvas::GetRequiredItemName() const
{
    const auto first =
        std::ranges::find_if(_data.tickets, [](const TicketRequirement& each) { return static_cast<bool>(each.item); });
    return first == _data.tickets.end() ? std::string() : first->item->itemName;
}

void SubMapEntryCanvas::UpdateEnterButton()
{
    const std::string required = GetRequiredItemName();
    std::string text;
    if (_isTutorialMode)
        text = "暂不可进入";
    else if (_canEnter)
        text = required.empty() ? "前往冒险" : "消耗" + required + "耐久进入";
    else
        text = "需要" + required;
    enterButton->SetInteractable(_canEnter);
    enterButtonText->SetText(text);
}

void SubMapEntryCanvas::进入按钮OnClick()
{
    if (!_canEnter)
        return;
    // Cleared before Close so that going in does not also count as leaving and run OnClose.
    closeOnceCallback = nullptr;
    Close(false);
    if (_data.OnEnter)
        _data.OnEnter();
}

void SubMapEntryCanvas::关闭按钮OnClick()
{
    if (TutorialSystem* tutorial = TutorialSystem::Instance())
        tutorial->NotifyUIClick("离开");
    Close(false);
}

} // namespace ringpath::game
