#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/save/SaveManager.h"

#include <optional>
#include <string>
#include <vector>

namespace ringpath::engine {
class Button;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class SnapshotItemUI;

/// One slot row of the play screen's list: a bar with the slot's name and the time of its newest snapshot, which
/// unfolds into the slot's entries (the newest, then at most 19 older ones, or a new game) and a delete button that
/// asks first. What the entries do is the play screen's, through the four handlers.
class SaveSlotItemUI : public Component {
public:
    /// At most this many entries show: the newest and the older ones after it.
    static constexpr int maxShownSnapshots = 20;

    /// A missing list counts as empty. The row collapses.
    void Setup(int slotIndex, std::vector<Snapshot> snapshots);
    void Toggle();
    void Collapse();
    void UpdateDisplay();
    void RefreshSnapshotList();
    void EnsureDeleteButtonAtBottom();
    /// Asks for confirmation before the slot goes.
    void OnDeleteClick();

    bool IsExpanded() const { return _isExpanded; }
    void SetExpanded(bool expanded) { _isExpanded = expanded; }
    int SlotIndex() const { return _slotIndex; }
    /// The entries that show, in their order.
    std::vector<Ref<SnapshotItemUI>> ShownEntries() const;

    OptionalRef<Label> slotNameText;
    OptionalRef<Label> latestTimeText;
    OptionalRef<Button> toggleButton;
    OptionalRef<Node> detailPanel;
    OptionalRef<SnapshotItemUI> snapshotPrefab;
    OptionalRef<Node> historyHintObject;
    OptionalRef<Button> deleteButton;
    OptionalRef<Image> expandGlow;
    Color loadLatestColor{0.2f, 0.8f, 0.2f, 1};
    Color snapshotColor{0.6f, 0.6f, 0.6f, 1};

    Callback<void(int slot)> OnSlotSelected;
    Callback<void(int slot, const std::string& fileName)> OnSnapshotSelected;
    Callback<void(int slot)> OnSlotDeleted;
    Callback<void(int slot, const std::string& fileName)> OnSnapshotDeleted;

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// A recycled entry, moved to the end, with no handlers left from its last use.
    Ref<SnapshotItemUI> NextEntry();

    bool _isExpanded = false;
    int _slotIndex = 0;
    std::vector<Snapshot> _snapshots;
    std::optional<framework::SelfGrowthPrefab<SnapshotItemUI>> _snapshotPool;

    RINGPATH_FIELDS(SaveSlotItemUI, Component, slotNameText, latestTimeText, toggleButton, detailPanel, snapshotPrefab,
                    historyHintObject, deleteButton, expandGlow, loadLatestColor, snapshotColor)
};

} // namespace ringpath::game
