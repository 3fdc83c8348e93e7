#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ordered.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace ringpath::game {

class Build;
class BuildingCard;
class CardGridSlot;

/// The base's paged grid of building cards: three by three slots on a page, three pages. It lays out the visible
/// page's slots in the x-z plane, keeps which card holds which global slot (the index that the building controller
/// saves), shows the current page's cards and hides the rest. Global = page × slots per page + local.
class CardGridController : public Component {
public:
    int columns = 3;
    int rows = 3;
    Vector2 slotSpacing{1.2f, 1.2f};
    Vector2 cardSize{0.8f, 1.0f};
    float snapDistance = 0.8f;
    int totalPages = 3;
    float edgeDragThreshold = 0.5f;

    /// The card being dragged; it belongs to no slot meanwhile.
    Ref<BuildingCard> draggingCard;

    Event<int> OnPageChanged;
    Event<> OnBuildingCountChanged;

    /// None when no grid exists.
    static Ref<CardGridController> Instance();

    /// A negative or taken index takes the lowest free one; a full grid gives none.
    Ref<BuildingCard> CreateCard(Ref<Build> build, int globalSlotIndex);
    void RemoveCard(Ref<Build> build);

    void SetPage(int page);
    bool PrevPage();
    bool NextPage();

    /// -1 when every place is taken.
    int FindEmptyGlobalSlotIndex() const;
    bool HasEmptySlot() const { return FindEmptyGlobalSlotIndex() != -1; }
    Ref<CardGridSlot> FindEmptySlot() const;
    /// The nearest slot of the visible page closer than `snapDistance`; the earlier one on a tie.
    Ref<CardGridSlot> FindNearestSlot(Vector3 position) const;
    Ref<CardGridSlot> GetSlot(int local) const;
    Ref<BuildingCard> GetCard(Ref<Build> build) const;
    int GetSlotIndex(Ref<Build> build) const;
    Ref<BuildingCard> GetCardAtGlobalSlot(int global) const;

    /// A card already entered at the new index loses its index and slot, with a warning.
    void UpdateCardGlobalSlot(Ref<BuildingCard> card, int newGlobalIndex);
    void SwapGlobalSlots(Ref<BuildingCard> card1, Ref<BuildingCard> card2);
    void SetDraggingCard(Ref<BuildingCard> card) { draggingCard = card; }
    void ClearDraggingCard() { draggingCard = nullptr; }

    std::pair<int, int> GetPageAndLocalIndex(int global) const
    {
        return {global / SlotsPerPage(), global % SlotsPerPage()};
    }
    int GetGlobalSlotIndex(int local) const { return local + currentPage * SlotsPerPage(); }

    int BuildingCount() const { return static_cast<int>(buildToCard.size()); }
    int SlotsPerPage() const { return columns * rows; }
    int TotalSlots() const { return SlotsPerPage(); }
    int TotalGlobalSlots() const { return SlotsPerPage() * totalPages; }
    float GridLeftEdge() const { return -static_cast<float>(columns) * slotSpacing.x / 2; }
    float GridRightEdge() const { return static_cast<float>(columns) * slotSpacing.x / 2; }
    Vector2 CardSize() const { return cardSize; }
    int CurrentPage() const { return currentPage; }
    int TotalPages() const { return totalPages; }
    float EdgeDragThreshold() const { return edgeDragThreshold; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CreateSlots();
    /// Takes the card out of the index map at its index, if it is the one entered there.
    void ForgetGlobalSlot(const Ref<BuildingCard>& card);

    std::vector<Ref<CardGridSlot>> slots;
    /// Every card, in creation order; each knows its building.
    std::vector<Ref<BuildingCard>> buildToCard;
    OrderedMap<int, Ref<BuildingCard>> globalSlotToCard;
    int currentPage = 0;

    RINGPATH_FIELDS(CardGridController, Component, columns, rows, slotSpacing, cardSize, snapDistance, totalPages,
                    edgeDragThreshold)
};

} // namespace ringpath::game
