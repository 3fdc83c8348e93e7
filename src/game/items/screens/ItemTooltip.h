#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/config/ItemData.h"
#include "game/items/screens/ItemSlotActions.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::engine {
class Button;
class Canvas;
class Group;
class Image;
class Label;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

class ItemInstance;
class UIItemSlot;
class UIItemSlotMono;

/// The panel that describes one item: its name with count, weight or wear, its quality, its two texts filled with
/// the numbers of its modifiers, notes, its mythic effect and enchantments. A hover tooltip lets clicks through; a
/// pinned one takes them and offers the actions that its caller hands it. Every screen that shows items makes its
/// own from one template.
class ItemTooltip : public Component {
public:
    /// A copy of "UI/ItemTooltip" under the parent, named "ItemTooltip"; none, with an error, when it is missing.
    static Ref<ItemTooltip> Create(Ref<Node> parent);

    void Show(std::shared_ptr<ItemInstance> item, Ref<RectTransform> slotRect);
    /// A pair is offered only when its label is not empty and its action is set.
    void ShowPinned(std::shared_ptr<ItemInstance> item, Ref<RectTransform> slotRect, UIItemSlot* slot,
                    ItemSourceType sourceType, std::string label1, Action action1, std::string label2, Action action2);
    void ShowPinned(std::shared_ptr<ItemInstance> item, Ref<RectTransform> slotRect, UIItemSlot* slot,
                    ItemSourceType sourceType, std::vector<ItemAction> actions);
    void Hide();

    const std::shared_ptr<ItemInstance>& CurrentItem() const { return _currentItem; }
    bool IsPinned() const { return _isPinned; }
    ItemSourceType SourceType() const { return _sourceType; }
    /// The first button, which the tutorial highlights.
    Ref<Button> ActionButton();
    /// The shown button whose text is the label.
    Ref<Button> GetActionButtonByLabel(const std::string& label);

    /// The numbers of the item's modifiers in order; an entry with rounds gives the rounds as a further number.
    static std::vector<float> GetModifierValues(const ItemInstance& item, bool applyQuality);
    /// Near-whole numbers are written whole, others with one decimal; a template that does not fit is kept as it is.
    static std::string FormatWithValues(std::string_view templateText, const std::vector<float>& values);
    static bool IsGemItem(const std::string& itemName);
    static std::optional<std::string> GetEquipSlotHint(HeroSlotType slot);
    static std::optional<std::string> GetDurabilityWarning(const ItemInstance& item);
    /// What follows the name of equipment with durability: the current durability, yellow while worn, of the maximum.
    static std::string GetDurabilityText(const ItemInstance& item);
    /// The first effect line of an item with a mythic effect.
    static std::string GetMythicLine(const std::string& description);
    static constexpr std::string_view GemHint = "<color=#FFD700>（宝石，能卖个好价钱）</color>";
    static constexpr std::string_view NoResearchBenchHint = "<color=red>（还未解锁研究台建造，暂时无法使用）</color>";
    /// Below the slot, or above it when there is no room below; kept inside the screen.
    void UpdatePosition(Ref<RectTransform> slotRect);

    OptionalRef<Label> itemNameText;
    OptionalRef<Label> displayText;
    OptionalRef<Label> describeText;
    OptionalRef<Label> describe2Text;
    OptionalRef<Label> describe3Text;
    OptionalRef<Label> describe4Text;
    OptionalRef<Label> describe5Text;
    OptionalRef<Label> describe6Text;
    OptionalRef<RectTransform> tooltipRect;
    OptionalRef<Group> canvasGroup;
    OptionalRef<Button> actionButtonTemplate;
    OptionalRef<Node> actionButtonContainer;
    /// What holds the mythic and enchantment lines, shown while one of them is.
    OptionalRef<Node> effectsPanel;
    /// The parchment under them, drawn before the second text, which it reaches up to when that ends on a slot line
    /// on the light plate.
    OptionalRef<RectTransform> effectsFrame;
    /// The border, in the item's quality colour above Normal.
    OptionalRef<Image> qualityFrame;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void ShowInternal(std::shared_ptr<ItemInstance> item, Ref<RectTransform> slotRect, UIItemSlot* slot,
                      ItemSourceType sourceType, bool pinned, std::vector<ItemAction> actions);
    void FillTexts(const ItemInstance& item);
    void FillEffectLines(const ItemInstance& item);
    /// Lays the effect lines' parchment around them and the second text's last plate, when that is the light one.
    void JoinNotesToEffects();
    void BuildButtons();
    void OnActionButtonClicked(int index);
    /// A pinned tooltip hides on a press that falls on neither itself, an item cell nor a button.
    bool PressHitsValidTarget() const;
    framework::SelfGrowthPrefab<Button>& ButtonPool();

    Ref<Canvas> _parentCanvas;
    Color _frameColor;
    Ref<RectTransform> _canvasRect;
    std::shared_ptr<ItemInstance> _currentItem;
    /// The cell of a pinned tooltip; the slot itself belongs to its view.
    Ref<UIItemSlotMono> _currentSlot;
    ItemSourceType _sourceType = ItemSourceType::None;
    bool _isPinned = false;
    Ref<RectTransform> _currentSlotRect;
    std::optional<framework::SelfGrowthPrefab<Button>> _buttonPool;
    std::vector<ItemAction> _actions;

    RINGPATH_FIELDS(ItemTooltip, Component, itemNameText, displayText, describeText, describe2Text, describe3Text,
                    describe4Text, describe5Text, describe6Text, tooltipRect, canvasGroup, actionButtonTemplate,
                    actionButtonContainer, effectsPanel, effectsFrame, qualityFrame)
};

} // namespace ringpath::game
