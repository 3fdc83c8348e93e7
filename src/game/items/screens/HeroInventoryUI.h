#pragma once

#include "game/config/ItemData.h"
#include "game/items/screens/InventoryUI.h"

#include <string>
#include <vector>

namespace ringpath::engine {
class Grid;
class Sprite;
} // namespace ringpath::engine

namespace ringpath::game {

class HeroInventory;

/// The hero's equipment: one cell per enabled slot in a fixed order over a row of placeholders that show each slot's
/// icon. A double click takes an item off into the backpack; a drop puts one on, swapping or shifting runes.
class HeroInventoryUI : public InventoryUI {
public:
    bool readOnly = false;
    OptionalRef<Grid> contentGridLayout;
    OptionalRef<Grid> bottomGridLayout;
    int defaultPaddingLeft = 30;
    int minPaddingLeft = 10;
    float adaptWidthThreshold = 800;
    OptionalRef<RectTransform> bottomSlotContainer;
    OptionalRef<Node> bottomSlotTemplate;
    /// Indexed by `GetSlotTypeIconIndex`.
    std::vector<Ref<Sprite>> slotTypeIcons;

    void BindInventory(std::shared_ptr<Inventory> inv) override;
    void UnbindInventory() override;
    void RefreshFast() override;
    void OnItemDoubleClick(UIItemSlot& slot) override;
    void OnDrop(const PointerEvent& event) override;

    void InitializeBottomSlots();
    void RefreshBottomSlots();
    void AdaptPadding();
    /// The left inset for a screen `width` pixels wide.
    int PaddingFor(float width) const;
    std::vector<HeroSlotType> GetCurrentEnabledSlots() const;
    static std::vector<HeroSlotType> GetBaseSlotTypes();
    static std::string GetSlotTypeName(HeroSlotType slot);
    static int GetSlotTypeIconIndex(HeroSlotType slot);
    void SetBottomSlotIcon(Ref<Node> placeholder, HeroSlotType slot);
    void EnsureHeroSlotCount(int count);
    void OnSlotConfigChanged();
    void RefreshHeroSlots(const std::shared_ptr<ItemInstance>& item);
    void OnItemDoubleClickInternal(UIItemSlot& slot);
    /// The rectangle of the first cell showing that instance.
    std::optional<Rect> GetSlotRectByItem(const ItemInstance* item) const;
    const std::vector<Ref<Node>>& BottomSlots() const { return _bottomSlots; }
    std::shared_ptr<HeroInventory> BoundHeroInventory() const { return _heroInventory; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void RebuildBottomSlots(bool hideTemplate);

    std::shared_ptr<HeroInventory> _heroInventory;
    std::vector<Ref<Node>> _bottomSlots;
    float _lastScreenWidth = 0;

    RINGPATH_FIELDS(HeroInventoryUI, InventoryUI, readOnly, contentGridLayout, bottomGridLayout, defaultPaddingLeft,
                    minPaddingLeft, adaptWidthThreshold, bottomSlotContainer, bottomSlotTemplate, slotTypeIcons)
};

} // namespace ringpath::game
