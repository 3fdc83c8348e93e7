#pragma once

#include "engine/scene/Component.h"

namespace ringpath::engine {
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

struct LostItemInfo;

/// One row of the defeat screen: the item's picture in its quality's frame, its name in its quality's colour and,
/// for a stack, how many. A record without an item hides its row.
class LostItemSlot : public Component {
public:
    void Setup(const LostItemInfo& info);

    OptionalRef<Image> icon;
    OptionalRef<Label> nameText;
    OptionalRef<Label> countText;
    OptionalRef<Image> qualityBorder;

private:
    RINGPATH_FIELDS(LostItemSlot, Component, icon, nameText, countText, qualityBorder)
};

} // namespace ringpath::game
