/*
 * Keeps the link between slot and card the same from both ends: each change here updates the
 * slot's card and the card's slot together. The grid's index map is not touched.
 */
#include "game/base/CardGridSlot.h"

#include "engine/scene/Node.h"
#include "game/base/BuildingCard.h"

namespace ringpath::game {

RINGPATH_REGISTER(CardGridSlot)

void CardGridSlot::SetCard(Ref<BuildingCard> card, bool setPosition)
{
    if (!card)
        return;
    if (currentCard && currentCard != card)
        currentCard->currentSlot = nullptr;
    // Without this the slot the card came from would go on showing it as its own.
    if (const Ref<CardGridSlot> before = card->currentSlot; before && before != this)
        before->currentCard = nullptr;
    currentCard = card;
    card->currentSlot = this;
    if (setPosition)
        card->GetNode()->SetPosition(GetNode()->Position());
}

void CardGridSlot::ClearCard()
{
    if (!currentCard)
        return;
    currentCard->currentSlot = nullptr;
    currentCard = nullptr;
}

void CardGridSlot::SwapWith(Ref<CardGridSlot> other)
{
    if (!other || other == this)
        return;
    // Both cards are remembered first because clearing drops the links. An empty side is allowed,
    // and the swap is then a plain move.
    const Ref<BuildingCard> mine = currentCard;
    const Ref<BuildingCard> theirs = other->currentCard;
    ClearCard();
    other->ClearCard();
    if (theirs) {
        SetCard(theirs, false);
        theirs->AnimateToSlot(this);
    }
    if (mine) {
        other->SetCard(mine, false);
        mine->AnimateToSlot(other);
    }
}

} // namespace ringpath::game
