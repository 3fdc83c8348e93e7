/*
 * Drives one expandable save-slot row. Setup stores the slot index and the snapshot list, and
 * UpdateDisplay redraws the row from these two and the expanded flag. Toggle and Collapse change
 * the flag and then call UpdateDisplay, which fills the pooled entries when the row is open and
 * clears them when it is closed. Clicks on the entries and a confirmed slot delete go out through
 * callbacks; the row itself loads and deletes nothing. The first snapshot is treated as the
 * latest, so the list must arrive newest first.
 */
#include "game/startup/SaveSlotItemUI.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/config/LocalizationManager.h"
#include "game/presentation/screens/ConfirmCanvas.h"
#include "game/startup/SnapshotItemUI.h"

#include <algorithm>

namespace ringpath::game {
namespace {

constexpr float unfoldSeconds = 0.2f;

std::string SlotName(int slotIndex)
{
    // The index counts from 0 and the label from 1, so slot 0 is shown with the number 1.
    return fmt::format("{} {}", LocalizationManager::Get("firstCanvas_save", "UI"), slotIndex + 1);
}

} // namespace

RINGPATH_REGISTER(SaveSlotItemUI)

void SaveSlotItemUI::OnCreate()
{
    if (toggleButton)
        toggleButton->onClick.Add(this, &SaveSlotItemUI::Toggle);
    if (deleteButton) {
        deleteButton->onClick.Add(this, &SaveSlotItemUI::OnDeleteClick);
        if (const Ref<Label> text = deleteButton->GetNode()->GetInChildren<Label>())
            text->SetText("删除存档");
    }
    // Without a prefab there is no pool, and the row still opens, only without entries; every use
    // of the pool has to allow for that.
    if (snapshotPrefab)
        _snapshotPool.emplace(Ref<SnapshotItemUI>(snapshotPrefab), true);
}

void SaveSlotItemUI::OnDestroy()
{
    if (_snapshotPool)
        _snapshotPool->DestroyAllGC();
}

void SaveSlotItemUI::Setup(int slotIndex, std::vector<Snapshot> snapshots)
{
    _slotIndex = slotIndex;
    _snapshots = std::move(snapshots);
    // The flag drops before the redraw, so a reused row does not stay open on another slot's
    // entries.
    _isExpanded = false;
    UpdateDisplay();
}

void SaveSlotItemUI::Toggle()
{
    _isExpanded = !_isExpanded;
    UpdateDisplay();
    if (_isExpanded && detailPanel) {
        // UpdateDisplay has just activated the panel, so it is flattened to height 0 before the
        // tween grows it back to 1. OutBack briefly overshoots 1 before it settles, and the tween
        // runs on unscaled time.
        detailPanel->SetLocalScale(Vector3(1, 0, 1));
        Tweens::ScaleY(detailPanel, 1, unfoldSeconds).SetEase(Ease::OutBack).Unscaled();
    }
}

void SaveSlotItemUI::Collapse()
{
    if (!_isExpanded)
        return;
    _isExpanded = false;
    UpdateDisplay();
}

void SaveSlotItemUI::UpdateDisplay()
{
    if (slotNameText)
        slotNameText->SetText(SlotName(_slotIndex));
    if (latestTimeText) {
        latestTimeText->GetNode()->SetActive(!_isExpanded);
        // An empty list has no front() to read, so the new-game text takes the place of the time.
        latestTimeText->SetText(_snapshots.empty() ? LocalizationManager::Get("firstCanvas_newGame", "UI")
                                                   : _snapshots.front().timestamp.ToString("yyyy/MM/dd HH:mm"));
    }
    if (detailPanel) {
        detailPanel->SetActive(_isExpanded);
        // An unfold cut short by a collapse can leave a partial height, so the closed panel goes
        // back to full scale.
        if (!_isExpanded)
            detailPanel->SetLocalScale(1);
    }
    if (expandGlow)
        expandGlow->GetNode()->SetActive(_isExpanded);
    if (_isExpanded)
        RefreshSnapshotList();
    else if (_snapshotPool)
        _snapshotPool->DestroyAllGC();
    if (deleteButton)
        deleteButton->GetNode()->SetActive(_isExpanded && !_snapshots.empty());
}

// The caller must have checked the pool, which is dereferenced untested. Clearing both handlers
// matters for the new-game entry, which sets only OnLoad and would otherwise keep an old OnDelete.
Ref<SnapshotItemUI> SaveSlotItemUI::NextEntry()
{
    const Ref<SnapshotItemUI> entry = _snapshotPool->GetNext(true);
    entry->OnLoad = {};
    entry->OnDelete = {};
    return entry;
}

void SaveSlotItemUI::RefreshSnapshotList()
{
    if (!_snapshotPool)
        return;
    // NextEntry adds to what is there, so a second refresh without this would show the entries
    // twice.
    _snapshotPool->DestroyAllGC();
    if (historyHintObject)
        historyHintObject->SetActive(false);

    // The newest entry and the new game report only their slot; older entries also pass the file
    // name, which says which snapshot was picked.
    const auto selectSlot = [this](int slot, const std::string&) {
        if (OnSlotSelected)
            OnSlotSelected(slot);
    };
    const auto deleteSnapshot = [this](int slot, const std::string& fileName) {
        if (OnSnapshotDeleted)
            OnSnapshotDeleted(slot, fileName);
    };
    if (_snapshots.empty()) {
        const Ref<SnapshotItemUI> entry = NextEntry();
        entry->SetupAsNewGame(_slotIndex, loadLatestColor);
        entry->OnLoad = {this, selectSlot};
    } else {
        const Ref<SnapshotItemUI> latest = NextEntry();
        latest->SetupAsLatest(_slotIndex, _snapshots.front().fileName, loadLatestColor);
        latest->OnLoad = {this, selectSlot};
        latest->OnDelete = {this, deleteSnapshot};
        if (_snapshots.size() > 1 && historyHintObject) {
            // Each new entry goes to the end, so moving the hint there now, after the latest entry
            // and before the loop, places it between the latest and the older ones.
            historyHintObject->SetActive(true);
            historyHintObject->MoveToLastSibling();
        }
        // With 25 snapshots shown is 20 and the loop runs from 1 to 19; with a single one shown is
        // 1 and the loop does not run.
        const int shown = std::min(static_cast<int>(_snapshots.size()), maxShownSnapshots);
        for (int index = 1; index < shown; ++index) {
            const Snapshot& snapshot = _snapshots[index];
            const Ref<SnapshotItemUI> older = NextEntry();
            older->SetupAsSnapshot(_slotIndex, snapshot.fileName, snapshot.timestamp, snapshotColor);
            older->OnLoad = {this, [this](int slot, const std::string& fileName) {
                                 if (OnSnapshotSelected)
                                     OnSnapshotSelected(slot, fileName);
                             }};
            older->OnDelete = {this, deleteSnapshot};
        }
    }
    EnsureDeleteButtonAtBottom();
}

// Must follow the last NextEntry and the hint's move, since each of those takes the last place for
// itself.
void SaveSlotItemUI::EnsureDeleteButtonAtBottom()
{
    if (deleteButton)
        deleteButton->GetNode()->MoveToLastSibling();
}

std::vector<Ref<SnapshotItemUI>> SaveSlotItemUI::ShownEntries() const
{
    std::vector<Ref<SnapshotItemUI>> shown;
    if (!_snapshotPool || !detailPanel)
        return shown;
    // Walks the panel's children rather than the pool, so the result follows the order on screen;
    // inactive children and those without a SnapshotItemUI are left out.
    for (const Ref<Node>& child : detailPanel->Children())
        if (const Ref<SnapshotItemUI> entry = child->Get<SnapshotItemUI>(); entry && child->IsActiveSelf())
            shown.push_back(entry);
    return shown;
}

void SaveSlotItemUI::OnDeleteClick()
{
    // The slot is copied for the dialog's action, so a Setup with another index while the dialog
    // is open does not change which slot is deleted.
    const int slot = _slotIndex;
    const std::string content = fmt::format("<color=#FFD700>确定要删除整个存档 {} 吗？</color>\n\n"
                                            "此操作将删除该存档的所有数据，<color=#FFD700>不可恢复</color>！",
                                            slot + 1);
    ConfirmCanvas::Show("删除存档", content,
                        Action(this,
                               [this, slot] {
                                   if (OnSlotDeleted)
                                       OnSlotDeleted(slot);
                               }),
                        Action(this, [] {}));
}

} // namespace ringpath::game
