#pragma once

#include "engine/scene/Component.h"

namespace ringpath::game {

class BuildingCard;

/// One place on the visible page of the base's card grid. The slot and the card on it point at each other.
class CardGridSlot : public Component {
public:
    /// The local index on the page, row by row.
    int slotIndex = 0;
    Ref<BuildingCard> currentCard;

    bool IsEmpty() const { return !currentCard; }
    /// Takes the card from any other slot; with `setPosition` the card jumps onto this one.
    void SetCard(Ref<BuildingCard> card, bool setPosition);
    void ClearCard();
    /// Exchanges the two slots' cards, each easing to its new place.
    void SwapWith(Ref<CardGridSlot> other);

private:
    RINGPATH_FIELDS(CardGridSlot, Component, slotIndex)
};

} // namespace ringpath::game
