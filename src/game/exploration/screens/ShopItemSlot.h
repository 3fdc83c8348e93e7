#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/exploration/screens/ShopItemInfo.h"

namespace ringpath::engine {
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

/// One row of a shop's offers: icon, quality frame, name, unit price and the stock while any is left. A click on the
/// row reports the offer's place in the shop's list.
class ShopItemSlot : public Component {
public:
    OptionalRef<Image> icon;
    OptionalRef<Image> frameImage;
    OptionalRef<Label> nameText;
    OptionalRef<Label> priceText;
    OptionalRef<Label> countText;
    /// Shown on the row whose offer the detail shows.
    OptionalRef<Node> selectedMark;

    void Setup(const ShopItemInfo& info, int offerIndex, Callback<void(int)> onClick);
    void SetSelected(bool selected);
    void OnClick();

    const ShopItemInfo& Info() const { return _info; }
    int OfferIndex() const { return _offerIndex; }

private:
    /// The row's own button, when it has one, clicks it.
    void OnCreate() override;

    ShopItemInfo _info;
    int _offerIndex = -1;
    Callback<void(int)> _onClick;

    RINGPATH_FIELDS(ShopItemSlot, Component, icon, frameImage, nameText, priceText, countText, selectedMark, OnClick)
};

} // namespace ringpath::game
