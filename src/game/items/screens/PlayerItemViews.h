#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

#include <memory>

namespace ringpath::engine {
class Button;
class Node;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

class BoxInventoryUI;
class HeroBackInventoryUI;
class HeroInventoryUI;
class Inventory;
class ItemInstance;

/// The three views of the player's things that a bench or a shop shows one at a time under three tabs: 0 the
/// backpack, 1 the warehouse, 2 the equipment. Only the shown view is bound; a tap on an item goes to the screen, and
/// nothing is dragged. Any view may be missing from the screen's template.
struct PlayerItemViews {
    struct Handlers {
        Callback<void(const std::shared_ptr<ItemInstance>&)> onItemClicked;
        Callback<void(const std::shared_ptr<ItemInstance>&, Ref<RectTransform>)> onShowTooltip;
        Callback<void()> onHideTooltip;
    };

    OptionalRef<HeroBackInventoryUI> backpack;
    OptionalRef<BoxInventoryUI> warehouse;
    /// Shown and hidden in the warehouse view's place when the template has it.
    OptionalRef<Node> warehouseParent;
    OptionalRef<HeroInventoryUI> equipment;

    /// Shows the tab's view and binds it to its inventory, when there is one.
    void Show(int tab, std::shared_ptr<Inventory> backpackItems, std::shared_ptr<Inventory> warehouseItems,
              std::shared_ptr<Inventory> equipmentItems, const Handlers& handlers) const;
    /// Lets every view go and drops its callbacks.
    void Unbind() const;
    /// Redraws the bound views.
    void Refresh() const;

    /// The chosen tab stands a little larger than the others, its label in the accent colour.
    static void ScaleTab(Ref<Button> tab, bool selected);
};

} // namespace ringpath::game
