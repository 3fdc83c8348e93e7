#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Callback.h"
#include "game/exploration/tower/screens/TeamSlotItemUI.h"
#include "game/hero/TeamMember.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <optional>
#include <vector>

namespace ringpath::engine {
class Button;
class InputField;
class Label;
class ScrollView;
} // namespace ringpath::engine

namespace ringpath::game {

class HeroInventory;
class HeroInventoryUI;
class ItemTooltip;

/// The tower's team screen: the hero of the current slot always goes, and the player adds companions from the other
/// save slots and the imported characters, at most the map's limit and never two of one wolf talent. It also exports
/// the hero as a character code, imports codes and deletes imported characters. Any close but a confirmation cancels.
class TeamSelectCanvas : public BaseCanvas {
public:
    /// Opens the screen as a full panel with a fresh selection.
    static void Show(int maxTeamSize, Callback<void(std::vector<int>)> onConfirm, Action onCancel);

    void Initialize(int maxTeamSize, Callback<void(std::vector<int>)> onConfirm, Action onCancel);

    void RefreshSlotList();
    void RefreshSlotSelectionState();
    void ClearSelection();
    void UpdateButtons();

    void OnSlotClicked(int slotIndex);
    void ShowSlotDetails(int slotIndex);
    /// The details' heading of a candidate, in the colours that mark the hero, an imported character and an empty slot.
    static std::string DetailNameText(const SaveSlotPreview& preview, bool isCurrent);
    void RefreshEquipmentDisplay(const SaveSlotPreview& preview);
    void ClearEquipmentDisplay();
    void UpdateAttributesButton(const SaveSlotPreview& preview);
    void OnViewAttributesClick();

    void OnConfirmClick();
    void OnCancelClick();

    void OnExportClick();
    void OnImportClick();
    void OnImportConfirmClick();
    void OnDeleteDimensionCharacter(int slotIndex);

    void OnScrollValueChanged(Vector2 position);
    void UpdateScrollButtons();
    bool NeedsScrolling() const;
    float GetPageScrollAmount() const;
    void OnScrollLeftClicked();
    void OnScrollRightClicked();

    /// The chosen slots, the current one among them, in the order they were chosen.
    const std::vector<int>& SelectedSlots() const { return _selectedSlots; }

    OptionalRef<Label> titleText;
    OptionalRef<Node> slotContainer;
    OptionalRef<TeamSlotItemUI> slotPrefab;
    OptionalRef<ScrollView> scrollView;
    OptionalRef<Button> scrollLeftButton;
    OptionalRef<Button> scrollRightButton;
    OptionalRef<Label> detailNameText;
    OptionalRef<Label> detailLevelText;
    OptionalRef<Label> detailTalentText;
    OptionalRef<Label> detailTimeText;
    OptionalRef<Label> highestFloorText;
    OptionalRef<HeroInventoryUI> equipmentPreview;
    OptionalRef<Button> viewAttributesButton;
    OptionalRef<Button> exportButton;
    OptionalRef<Button> importButton;
    OptionalRef<Node> exportPanel;
    OptionalRef<InputField> exportField;
    OptionalRef<Button> exportCloseButton;
    OptionalRef<Node> importPanel;
    OptionalRef<InputField> importField;
    OptionalRef<Button> importConfirmButton;
    OptionalRef<Button> importCloseButton;
    OptionalRef<Button> confirmButton;
    OptionalRef<Label> confirmLabel;
    OptionalRef<Button> cancelButton;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void InitializeScrollButtons();
    Routine ResetScrollAndUpdateButtons();
    bool IsSelected(int slotIndex) const;
    /// A selected slot with data, other than `slotIndex`, whose talent is `preview`'s.
    bool SharesSelectedTalent(const SaveSlotPreview& preview) const;
    std::optional<SaveSlotPreview> PreviewOf(int slotIndex) const;

    TeamSlotCards _cards;
    std::optional<SaveSlotPreview> _focusedPreview;
    std::optional<int> _focusedSlot;
    std::shared_ptr<HeroInventory> _tempEquipmentInventory;
    Ref<ItemTooltip> _itemTooltip;
    int _maxTeamSize = 4;
    Callback<void(std::vector<int>)> _onConfirm;
    Action _onCancel;
    std::vector<int> _selectedSlots;
    int _currentSlotIndex = 0;

    RINGPATH_FIELDS(TeamSelectCanvas, BaseCanvas, titleText, slotContainer, slotPrefab, scrollView, scrollLeftButton,
                    scrollRightButton, detailNameText, detailLevelText, detailTalentText, detailTimeText,
                    highestFloorText, equipmentPreview, viewAttributesButton, exportButton, importButton, exportPanel,
                    exportField, exportCloseButton, importPanel, importField, importConfirmButton, importCloseButton,
                    confirmButton, confirmLabel, cancelButton)
};

} // namespace ringpath::game
