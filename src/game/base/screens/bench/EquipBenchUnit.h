#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/base/screens/bench/EquipBenchPanel.h"

namespace ringpath::game {

/// One weapon recipe in the equipment bench's list: the product's icon in the frame of its default quality and its
/// count, dimmed when the materials are short.
class EquipBenchUnit : public Component {
public:
    OptionalRef<Image> icon;
    OptionalRef<Image> frameImage;
    OptionalRef<Label> countText;
    OptionalRef<Button> button;
    OptionalRef<Node> selectedIndicator;

    void Bind(const EquipBenchEntry& entry, Callback<void(EquipBenchEntry)> onSelect);
    void SetSelected(bool selected);
    const EquipBenchEntry& Entry() const { return boundEntry; }

private:
    EquipBenchEntry boundEntry;

    RINGPATH_FIELDS(EquipBenchUnit, Component, icon, frameImage, countText, button, selectedIndicator)
};

} // namespace ringpath::game
