#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/hero/WolfTalentData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::engine {
class Button;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

struct SaveSlotPreview;

/// One candidate of the team screens: a card with the character's name, level and status, marks for the chosen and
/// the played slot, and for an imported character a button that deletes it after asking.
class TeamSlotItemUI : public Component {
public:
    /// The callbacks take the card's slot index; either may be none.
    void Setup(const SaveSlotPreview& preview, bool isSelected, bool isCurrent, Callback<void(int)> onSelected,
               Callback<void(int)> onDelete);
    void SetSelected(bool selected);
    /// What the card's status line says of a candidate, in the colours that mark the hero, an empty slot, a chosen
    /// candidate and an imported character.
    static std::string StatusText(const SaveSlotPreview& preview, bool isSelected, bool isCurrent);
    void HideDeleteButton();
    void OnClick();
    void OnDeleteClick();

    int SlotIndex() const { return _slotIndex; }
    bool IsDimensionCharacter() const { return _isDimensionCharacter; }
    WolfTalentType TalentType() const { return _talentType; }

    OptionalRef<Image> icon;
    OptionalRef<Label> nameText;
    OptionalRef<Label> levelText;
    OptionalRef<Label> statusText;
    OptionalRef<Node> selectedMark;
    OptionalRef<Node> currentMark;
    OptionalRef<Node> emptyOverlay;
    OptionalRef<Button> deleteButton;
    OptionalRef<Button> button;

private:
    void EnsureButtonListener();
    bool IsPressable() const;
    std::string StatusWhenPressable(bool selected) const;

    int _slotIndex = 0;
    bool _isDimensionCharacter = false;
    std::string _accountName;
    WolfTalentType _talentType = WolfTalentType::Normal;
    Callback<void(int)> _onSelected;
    Callback<void(int)> _onDelete;
    bool _listenersAdded = false;

    RINGPATH_FIELDS(TeamSlotItemUI, Component, icon, nameText, levelText, statusText, selectedMark, currentMark,
                    emptyOverlay, deleteButton, button)
};

/// The cards of a team screen: copies of one template card under a container, laid out anew on every refresh.
class TeamSlotCards {
public:
    using Fill = std::function<void(TeamSlotItemUI&, const SaveSlotPreview&)>;

    /// Recycles every card and fills one per preview, in order, under `container` when there is one. Without a
    /// template there are no cards.
    void Refresh(const OptionalRef<TeamSlotItemUI>& prefab, const OptionalRef<Node>& container,
                 const std::vector<SaveSlotPreview>& previews, const Fill& fill);
    /// Each card on show, in order.
    void ForeachShown(const std::function<void(TeamSlotItemUI&)>& action) const;

private:
    std::optional<framework::SelfGrowthPrefab<TeamSlotItemUI>> _pool;
};

} // namespace ringpath::game
