/*
 * Answers what the player can afford from the backpack and the warehouse together, and makes the
 * payment. Both containers are looked up anew in the game context for each call, so nothing is
 * cached, and `FormulaCostExtensions` does the counting and paying across the two. Paying for a
 * whole list goes through `HasAllMaterials` first.
 */
#include "game/items/InventoryHelper.h"

#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/Inventory.h"

namespace ringpath::game {
namespace {

// Drops entries without a definition, so checking and paying work from the same list.
std::vector<ItemRequirement> Known(const std::vector<ItemRequirement>& requirements)
{
    std::vector<ItemRequirement> known;
    std::ranges::copy_if(requirements, std::back_inserter(known),
                         [](const ItemRequirement& each) { return static_cast<bool>(each.data); });
    return known;
}

} // namespace

std::shared_ptr<Inventory> InventoryHelper::GetBackpack()
{
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    return player && player->hero ? player->hero->backpack : nullptr;
}

std::shared_ptr<Inventory> InventoryHelper::GetWarehouse()
{
    const GameContext& context = GameContent::Context();
    // The storage is handed out only while a build controller exists, even if the context still
    // holds one.
    return context.buildCtrl ? context.warehouseStorage : nullptr;
}

int InventoryHelper::CountItem(Ref<ItemData> item)
{
    // The temporary shared pointers live until the end of this full expression, so the raw
    // pointers stay valid throughout the call.
    return FormulaCostExtensions::CountCombined(item, GetBackpack().get(), GetWarehouse().get());
}

bool InventoryHelper::HasEnough(Ref<ItemData> item, int amount)
{
    return CountItem(item) >= amount;
}

bool InventoryHelper::HasAllMaterials(const Requirements& requirements)
{
    if (!requirements)
        return true;
    // Merging comes before checking: two entries of 3 for one item must be tested as 6, since 4 in
    // stock would pass each test alone.
    const auto materials = FormulaCostExtensions::MergeMaterials({}, Known(*requirements));
    return std::ranges::all_of(materials,
                               [](const ItemRequirement& each) { return HasEnough(each.data, each.quantity); });
}

bool InventoryHelper::ConsumeItem(Ref<ItemData> item, int amount)
{
    // Nothing to pay counts as paid.
    if (amount <= 0 || !item)
        return true;
    return FormulaCostExtensions::TryPayCombined(item, amount, GetBackpack().get(), GetWarehouse().get());
}

bool InventoryHelper::ConsumeAllMaterials(const Requirements& requirements)
{
    if (!requirements)
        return true;
    if (!HasAllMaterials(requirements))
        return false;
    // The entries are paid unmerged, one by one; the check above has already covered their sum, so
    // the results are not examined.
    for (const ItemRequirement& requirement : Known(*requirements))
        ConsumeItem(requirement.data, requirement.quantity);
    return true;
}

} // namespace ringpath::game
