#pragma once

#include "game/presentation/screens/BaseCanvas.h"

#include <string>
#include <vector>

namespace ringpath::engine {
class Label;
}

namespace ringpath::game {

class AutoSellFilterItem;
class AutoSellSettings;
enum class AutoSellFilterState : int;

/// The popup that edits the hero's auto-sell filters: one three-state row per quality (but Mythic), per item type and
/// per base slot. Each click is written into the hero's settings at once; reset brings the defaults back and confirm
/// closes it.
class AutoSellSettingsCanvas : public BaseCanvas {
public:
    static constexpr const char* Description =
        "勾选=售卖  叉=保留  空=忽略\n符合任意勾选条件，且不符合所有叉的条件，则自动售卖";

    /// Opens the popup; the action, when given, runs once it closes.
    static void Show(Action onClose = nullptr);

    void Initialize();
    void CreateFilterItems();
    void RefreshAllStates();
    void OnQualityStateChanged(int key, AutoSellFilterState state);
    void OnItemTypeStateChanged(int key, AutoSellFilterState state);
    void OnSlotStateChanged(int key, AutoSellFilterState state);
    void OnResetClick();
    void OnConfirmClick() { Close(false); }

    const std::vector<Ref<AutoSellFilterItem>>& QualityItems() const { return _qualityItems; }
    const std::vector<Ref<AutoSellFilterItem>>& ItemTypeItems() const { return _itemTypeItems; }
    const std::vector<Ref<AutoSellFilterItem>>& SlotItems() const { return _slotItems; }

    OptionalRef<Node> qualityContainer;
    OptionalRef<Node> qualityItemPrefab;
    OptionalRef<Node> itemTypeContainer;
    OptionalRef<Node> itemTypeItemPrefab;
    OptionalRef<Node> slotContainer;
    OptionalRef<Node> slotItemPrefab;
    OptionalRef<Label> descriptionText;

private:
    /// The scene hero's settings, or none without a hero.
    static AutoSellSettings* HeroSettings();
    using RowHandler = void (AutoSellSettingsCanvas::*)(int, AutoSellFilterState);
    /// One row per label under the container, copied from the template, each raising `handler`.
    void CreateRows(Ref<Node> container, Ref<Node> rowTemplate, const std::vector<std::pair<std::string, int>>& rows,
                    RowHandler handler, std::vector<Ref<AutoSellFilterItem>>& into);

    std::vector<Ref<AutoSellFilterItem>> _qualityItems;
    std::vector<Ref<AutoSellFilterItem>> _itemTypeItems;
    std::vector<Ref<AutoSellFilterItem>> _slotItems;
    bool _initialized = false;

    RINGPATH_FIELDS(AutoSellSettingsCanvas, BaseCanvas, qualityContainer, qualityItemPrefab, itemTypeContainer,
                    itemTypeItemPrefab, slotContainer, slotItemPrefab, descriptionText, OnResetClick, OnConfirmClick)
};

} // namespace ringpath::game
