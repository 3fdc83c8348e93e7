#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

#include <string>

namespace ringpath::engine {
class Button;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

/// One entry of an expanded slot row: the new game of an empty slot, the slot's newest snapshot, or an older one to
/// roll back to. Its row tells it what a click and its delete button do.
class SnapshotItemUI : public Component {
public:
    using Handler = Callback<void(int slot, const std::string& fileName)>;

    void SetupAsNewGame(int slotIndex, Color color);
    void SetupAsLatest(int slotIndex, std::string fileName, Color color);
    void SetupAsSnapshot(int slotIndex, std::string fileName, DateTime timestamp, Color color);
    void OnMainClick();
    /// Asks nothing: a single snapshot goes at once. The new-game entry has nothing to delete.
    void OnDeleteClick();

    const std::string& FileName() const { return _fileName; }

    OptionalRef<Button> mainButton;
    OptionalRef<Button> deleteButton;
    OptionalRef<Label> mainText;
    OptionalRef<Image> mainImage;

    Handler OnLoad;
    Handler OnDelete;

private:
    void OnCreate() override;
    void Setup(int slotIndex, std::string fileName, const std::string& text, Color color);

    std::string _fileName;
    int _slotIndex = 0;

    RINGPATH_FIELDS(SnapshotItemUI, Component, mainButton, deleteButton, mainText, mainImage)
};

} // namespace ringpath::game
