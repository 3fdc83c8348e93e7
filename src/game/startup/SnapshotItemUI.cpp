/*
 * Shows one snapshot entry and passes its clicks on. The three public setups differ in text and
 * file name and meet in Setup, which keeps the slot and file name that the click handlers later
 * hand to OnLoad and OnDelete.
 */
#include "game/startup/SnapshotItemUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/config/LocalizationManager.h"

namespace ringpath::game {

RINGPATH_REGISTER(SnapshotItemUI)

void SnapshotItemUI::OnCreate()
{
    if (mainButton)
        mainButton->onClick.Add(this, &SnapshotItemUI::OnMainClick);
    if (deleteButton)
        deleteButton->onClick.Add(this, &SnapshotItemUI::OnDeleteClick);
}

void SnapshotItemUI::Setup(int slotIndex, std::string fileName, const std::string& text, Color color)
{
    _slotIndex = slotIndex;
    _fileName = std::move(fileName);
    if (mainText)
        mainText->SetText(text);
    if (mainImage)
        mainImage->SetColor(color);
    // Set both ways each time, because a reused entry that last stood for a new game, with an
    // empty file name, must get its delete button back.
    if (deleteButton)
        deleteButton->GetNode()->SetActive(!_fileName.empty());
}

void SnapshotItemUI::SetupAsNewGame(int slotIndex, Color color)
{
    Setup(slotIndex, {}, "▶ " + LocalizationManager::Get("firstCanvas_newGame", "UI"), color);
}

void SnapshotItemUI::SetupAsLatest(int slotIndex, std::string fileName, Color color)
{
    Setup(slotIndex, std::move(fileName), "▶ 最新存档", color);
}

void SnapshotItemUI::SetupAsSnapshot(int slotIndex, std::string fileName, DateTime timestamp, Color color)
{
    // A snapshot of 5 March, 14:07:09 reads "○ 03/05 14:07:09"; the seconds tell apart snapshots
    // of the same minute.
    Setup(slotIndex, std::move(fileName), "○ " + timestamp.ToString("MM/dd HH:mm:ss"), color);
}

void SnapshotItemUI::OnMainClick()
{
    if (OnLoad)
        OnLoad(_slotIndex, _fileName);
}

void SnapshotItemUI::OnDeleteClick()
{
    if (!_fileName.empty() && OnDelete)
        OnDelete(_slotIndex, _fileName);
}

} // namespace ringpath::game
