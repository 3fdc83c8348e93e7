#include "game/items/Quickbar.h"

namespace ringpath::game {

Quickbar::Quickbar(std::shared_ptr<Inventory> source) : sourceInventory(std::move(source)) {}

Quickbar::~Quickbar() = default;

bool Quickbar::SetSlot(int, ItemPtr)
{
    return false;
}

ItemPtr Quickbar::GetSlot(int) const
{
    return nullptr;
}

void Quickbar::Clear() {}

bool Quickbar::UseSlot(int)
{
    return false;
}

bool Quickbar::CanUseConsumable(const ItemPtr&, Body&, int)
{
    return false;
}

void Quickbar::ExecuteConsumableEffect(const ItemPtr&, Ref<Body>, int) {}

bool Quickbar::ApplyConsumableEffects(const ItemPtr&, Body&, int)
{
    return false;
}

void Quickbar::OnInventoryItemRemoved(const ItemPtr&) {}

void Quickbar::OnInventoryItemChanged(const ItemPtr&) {}

QuickbarData Quickbar::Export() const
{
    return {};
}

void Quickbar::Import(const QuickbarData*) {}

} // namespace ringpath::game
