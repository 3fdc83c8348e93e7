#pragma once

#include "engine/scene/Component.h"

namespace ringpath::engine {
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

struct LostItemInfo;

/// One row of the defeat screen: the item's picture in its quality's frame, its name, how many, and for a worn item
/// the slot it leaves.
class LostItemSlot : public Component {
public:
    void Setup(const LostItemInfo& info);

    OptionalRef<Image> icon;
    OptionalRef<Image> frame;
    OptionalRef<Label> nameText;
    OptionalRef<Label> quantityText;
    OptionalRef<Label> slotText;

private:
    RINGPATH_FIELDS(LostItemSlot, Component, icon, frame, nameText, quantityText, slotText)
};

} // namespace ringpath::game
