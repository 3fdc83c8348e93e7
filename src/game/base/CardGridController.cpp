/*
 * Keeps one page of slot nodes and reuses them for whichever page is shown, while a map from
 * global index to card holds the placement across all pages. CreateCard, RemoveCard,
 * UpdateCardGlobalSlot and SwapGlobalSlots change that map, and SetPage refills the slots from it.
 * The last two leave the moved cards' slot links alone, so putting those cards on slots is up to
 * the caller. Cards of other pages stay in the map with their nodes inactive.
 */
#include "game/base/CardGridController.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "game/base/Build.h"
#include "game/base/BuildingCard.h"
#include "game/base/CardGridSlot.h"

namespace ringpath::game {

RINGPATH_REGISTER(CardGridController)

namespace {

struct InstanceSlot {
    Ref<CardGridController> instance;
};

} // namespace

Ref<CardGridController> CardGridController::Instance()
{
    return Store::Get<InstanceSlot>().instance;
}

void CardGridController::OnCreate()
{
    Store::Get<InstanceSlot>().instance = this;
    CreateSlots();
}

void CardGridController::OnDestroy()
{
    // Only the registered grid clears the entry, so a grid that registered itself later is not
    // wiped out when an older one goes.
    if (InstanceSlot* slot = Store::Find<InstanceSlot>(); slot && slot->instance == this)
        slot->instance = nullptr;
}

void CardGridController::CreateSlots()
{
    slots.clear();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Ref<Node> node = Node::Create(fmt::format("Slot_{0}_{1}", r, c), GetNode());
            // Centres the grid on this node: three columns 1.2 apart land at x = -1.2, 0 and 1.2.
            // The division is done in floats so that an even count gets its half step, four
            // columns starting 1.5 spacings left of the centre.
            const float x = slotSpacing.x * (static_cast<float>(c) - static_cast<float>(columns - 1) / 2);
            const float z = slotSpacing.y * (static_cast<float>(r) - static_cast<float>(rows - 1) / 2);
            node->SetLocalPosition({x, 0, z});
            const Ref<CardGridSlot> slot = node->Add<CardGridSlot>();
            // Matches the slot's position in the vector, which GetSlot and SetPage rely on when
            // they index by local number. Row 1, column 2 of three columns gives 5.
            slot->slotIndex = c + r * columns;
            slots.push_back(slot);
        }
    }
}

Ref<BuildingCard> CardGridController::CreateCard(Ref<Build> build, int globalSlotIndex)
{
    // A building has at most one card; a second request returns none and leaves the existing card
    // as it is.
    if (!build || GetCard(build))
        return nullptr;
    // A new building asks with -1; an index past the last place can only come from a damaged save.
    if (globalSlotIndex >= TotalGlobalSlots())
        Log::Warning("[CardGrid] 槽位{0}不存在，改放到空槽位", globalSlotIndex);
    if (globalSlotIndex < 0 || globalSlotIndex >= TotalGlobalSlots() || globalSlotToCard.contains(globalSlotIndex))
        globalSlotIndex = FindEmptyGlobalSlotIndex();
    if (globalSlotIndex == -1) {
        Log::Warning("没有空槽位，无法创建卡牌");
        return nullptr;
    }
    // The card is a component on the building's node, so hiding the card below deactivates that
    // whole node.
    const Ref<BuildingCard> card = build->GetNode()->GetOrAdd<BuildingCard>();
    card->AutoFindReferences();
    card->ApplyCardSize(cardSize);
    card->Init(build);
    card->globalSlotIndex = globalSlotIndex;
    globalSlotToCard.insert_or_assign(globalSlotIndex, card);
    buildToCard.push_back(card);

    // With nine slots per page, global index 13 is page 1, local 4. Only a card of the current
    // page gets a slot; the others wait inactive until SetPage reaches their page.
    const auto [page, local] = GetPageAndLocalIndex(globalSlotIndex);
    if (page == currentPage) {
        const Ref<CardGridSlot> slot = GetSlot(local);
        // The map had this place free, yet the slot still shows another card. Clearing the slot
        // only cuts the link between the two; the other card keeps its own index and map entry.
        if (slot->currentCard && slot->currentCard != card) {
            const Ref<Build> other = slot->currentCard->building;
            Log::Warning("[CardGrid] CreateCard时槽位{0}已有卡牌{1}，将清除", local, other ? other->BuildName() : "");
            slot->ClearCard();
        }
        slot->SetCard(card, true);
    } else {
        card->GetNode()->SetActive(false);
    }
    OnBuildingCountChanged();
    return card;
}

void CardGridController::RemoveCard(Ref<Build> build)
{
    const Ref<BuildingCard> card = GetCard(build);
    if (!card)
        return;
    // Every record of the card is dropped before its node is destroyed, and the event comes last,
    // so listeners already see the lower BuildingCount.
    ForgetGlobalSlot(card);
    if (card->currentSlot)
        card->currentSlot->ClearCard();
    if (draggingCard == card)
        draggingCard = nullptr;
    std::erase(buildToCard, card);
    card->GetNode()->Destroy();
    OnBuildingCountChanged();
}

void CardGridController::ForgetGlobalSlot(const Ref<BuildingCard>& card)
{
    // The identity check matters when another card has since been entered at this index: that
    // entry must survive. An index of -1 finds nothing and is harmless.
    const auto at = globalSlotToCard.find(card->globalSlotIndex);
    if (at != globalSlotToCard.end() && at->second == card)
        globalSlotToCard.erase(at);
}

void CardGridController::SetPage(int page)
{
    // Asking for the page already shown does nothing and raises no event.
    if (page < 0 || page >= totalPages || page == currentPage)
        return;
    // Hiding has to come before the slots are cleared, because the slots are what tells which
    // cards are visible. The dragged card stays active so that it can be carried over to the new
    // page.
    for (const Ref<CardGridSlot>& slot : slots)
        if (slot->currentCard && slot->currentCard != draggingCard)
            slot->currentCard->GetNode()->SetActive(false);
    currentPage = page;
    for (const Ref<CardGridSlot>& slot : slots)
        slot->ClearCard();
    for (int local = 0; local < SlotsPerPage(); ++local) {
        const Ref<BuildingCard> card = GetCardAtGlobalSlot(page * SlotsPerPage() + local);
        // The dragged card may still be entered in the map at its old index; skipping it keeps it
        // from being snapped back onto that slot in the middle of the drag.
        if (!card || card == draggingCard)
            continue;
        card->GetNode()->SetActive(true);
        slots[static_cast<std::size_t>(local)]->SetCard(card, true);
    }
    OnPageChanged(page);
}

bool CardGridController::PrevPage()
{
    if (currentPage <= 0)
        return false;
    SetPage(currentPage - 1);
    return true;
}

bool CardGridController::NextPage()
{
    if (currentPage >= totalPages - 1)
        return false;
    SetPage(currentPage + 1);
    return true;
}

int CardGridController::FindEmptyGlobalSlotIndex() const
{
    // Searches the map rather than the slots, so it also finds places on hidden pages, the
    // earliest page first.
    for (int index = 0; index < TotalGlobalSlots(); ++index)
        if (!globalSlotToCard.contains(index))
            return index;
    return -1;
}

Ref<CardGridSlot> CardGridController::FindEmptySlot() const
{
    // Looks at the visible page only and goes by the slots' own cards, not by the map.
    for (const Ref<CardGridSlot>& slot : slots)
        if (slot->IsEmpty())
            return slot;
    return nullptr;
}

Ref<CardGridSlot> CardGridController::FindNearestSlot(Vector3 position) const
{
    Ref<CardGridSlot> nearest;
    // Starting from the snap distance makes it the limit as well as the first value to beat. The
    // distance includes height: a card 0.6 above a slot and 0.6 to its side is about 0.85 away,
    // too far for a limit of 0.8.
    float best = snapDistance;
    for (const Ref<CardGridSlot>& slot : slots) {
        const float distance = glm::distance(position, slot->GetNode()->Position());
        if (distance < best) {
            best = distance;
            nearest = slot;
        }
    }
    return nearest;
}

Ref<CardGridSlot> CardGridController::GetSlot(int local) const
{
    return local >= 0 && local < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(local)] : nullptr;
}

Ref<BuildingCard> CardGridController::GetCard(Ref<Build> build) const
{
    if (!build)
        return nullptr;
    for (const Ref<BuildingCard>& card : buildToCard)
        if (card && card->building == build)
            return card;
    return nullptr;
}

int CardGridController::GetSlotIndex(Ref<Build> build) const
{
    const Ref<BuildingCard> card = GetCard(build);
    return card ? card->globalSlotIndex : -1;
}

Ref<BuildingCard> CardGridController::GetCardAtGlobalSlot(int global) const
{
    const auto found = globalSlotToCard.find(global);
    return found == globalSlotToCard.end() ? nullptr : found->second;
}

void CardGridController::UpdateCardGlobalSlot(Ref<BuildingCard> card, int newGlobalIndex)
{
    if (!card)
        return;
    // Frees the old index first. If the new index is the card's own, the entry is simply made
    // again below.
    ForgetGlobalSlot(card);
    if (const Ref<BuildingCard> other = GetCardAtGlobalSlot(newGlobalIndex); other && other != card) {
        Log::Warning("[CardGrid] 槽位冲突: 槽位{0}已被{1}占用，强制移除", newGlobalIndex,
                     other->building ? other->building->BuildName() : "");
        // The displaced card stays in buildToCard, so GetCard still finds it, but with index -1 it
        // holds no place on any page.
        other->globalSlotIndex = -1;
        if (other->currentSlot)
            other->currentSlot->ClearCard();
    }
    card->globalSlotIndex = newGlobalIndex;
    globalSlotToCard.insert_or_assign(newGlobalIndex, card);
}

void CardGridController::SwapGlobalSlots(Ref<BuildingCard> card1, Ref<BuildingCard> card2)
{
    if (!card1 || !card2)
        return;
    std::swap(card1->globalSlotIndex, card2->globalSlotIndex);
    // Each card overwrites the other's former entry, so nothing has to be erased: cards at 2 and
    // 14 end at 14 and 2. If one card had -1 and the other 5, entry 5 passes to the first, and the
    // second is left with -1 and no entry.
    for (const Ref<BuildingCard>& card : {card1, card2})
        if (card->globalSlotIndex >= 0)
            globalSlotToCard.insert_or_assign(card->globalSlotIndex, card);
}

} // namespace ringpath::game
