/*
 * Lets the player tap a building's card to use it, or hold it to drag it to another slot, across
 * pages if needed. A press starts a timer that the update watches: released early it is a click,
 * held long enough it becomes a drag. During a drag the pointer sets the position, while the
 * update moves the drop preview and turns pages at the grid's edges. Letting go puts the card in
 * an empty slot, swaps it with the card there, or sends it back. The grid keeps the global slot
 * numbers, which span pages, while the slots themselves are numbered within a page.
 */
#include "game/base/BuildingCard.h"

#include "engine/render/Sprite.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/TextMesh.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerDispatcher.h"
#include "game/base/Build.h"
#include "game/base/CardGridController.h"
#include "game/base/CardGridSlot.h"
#include "game/base/screens/BuildSceneCanvas.h"
#include "game/presentation/juice/JuicyEffects.h"
#include "game/presentation/screens/CanvasManager.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(BuildingCard)

namespace {

constexpr Vector3 worldUp{0, 1, 0};
// The width at which the card view has scale 1; its depth at scale 1 is taken as 1.
constexpr float authoredWidth = 0.8f;
// Easing only creeps towards its target, so below this distance the card is set exactly on it.
constexpr float snapEpsilon = 0.01f;
constexpr float previewLift = 0.01f;

Ref<BuildSceneCanvas> Screen()
{
    return BuildSceneCanvas::Instance();
}

} // namespace

void BuildingCard::OnCreate()
{
    // The scale at creation is the base for the drag enlargement. The target starts equal to it
    // because Ease blends towards the target scale even when only a move was asked for.
    originalScale = GetNode()->LocalScale();
    targetScale = originalScale;
}

void BuildingCard::OnDestroy()
{
    // The indicator hangs beside the card under the same parent, so it would not go away with the
    // card's own node.
    DestroyPreviewIndicator();
}

void BuildingCard::AutoFindReferences()
{
    const Ref<Node> view = GetNode()->Find("CardView");
    if (!view)
        return;
    // Fills only the fields that are still empty, so a reference set beforehand wins over the
    // lookup by name.
    const auto find = [&view]<class T>(OptionalRef<T>& field, std::string_view name) {
        if (field)
            return;
        if (const Ref<Node> child = view->Find(name))
            field = child->Get<T>();
    };
    find(backgroundRenderer, "Background");
    find(iconRenderer, "Icon");
    find(nameText, "NameText");
}

void BuildingCard::ApplyCardSize(Vector2 size)
{
    // The card lies flat, so the height of the size goes to the z axis. A size of 1.2 by 1.0 gives
    // the scale 1.5, 1, 1.
    if (const Ref<Node> view = GetNode()->Find("CardView"))
        view->SetLocalScale({size.x / authoredWidth, 1, size.y});
}

void BuildingCard::Init(Ref<Build> build)
{
    // The building must exist, since its name and icon are read without a check. An absent icon
    // leaves the renderer's sprite as it was.
    building = build;
    if (nameText)
        nameText->text = build->BuildName();
    if (iconRenderer && build->icon) {
        iconRenderer->sprite = build->icon;
        AdjustIconScale(build->icon, build->iconScale);
    }
}

void BuildingCard::AdjustIconScale(Ref<Sprite> picture, float extraScale)
{
    if (!iconRenderer || !picture)
        return;
    const Ref<Node> icon = iconRenderer->GetNode();
    const Vector3 scale = icon->LocalScale();
    // Keeps the picture's proportions by shrinking its shorter side. From a scale of 1 by 1, a 200
    // by 100 picture has aspect 2 and becomes 1 by 0.5, while a 100 by 200 one has aspect 0.5 and
    // becomes 0.5 by 1. The extra scale is applied on top.
    const float aspect = picture->Size().x / picture->Size().y;
    const Vector3 fitted =
        aspect > 1 ? Vector3(scale.x, scale.x / aspect, scale.z) : Vector3(aspect * scale.y, scale.y, scale.z);
    icon->SetLocalScale(fitted * extraScale);
}

void BuildingCard::AnimateToSlot(Ref<CardGridSlot> slot)
{
    if (slot)
        AnimateToPosition(slot->GetNode()->Position());
}

void BuildingCard::AnimateToPosition(Vector3 position)
{
    // Only records the goal; Ease carries the card there over the following updates, and a newer
    // call replaces the goal.
    targetPosition = position;
    isAnimating = true;
}

void BuildingCard::PlayCreateAnimation()
{
    JuicyEffects::CardCreate(GetNode(), 0.4f);
}

bool BuildingCard::IsUIBlocking()
{
    // The tutorial's own screen covers the cards while it points at one, and the tap must get through.
    if (const TutorialSystem* tutorial = TutorialSystem::Instance(); tutorial && tutorial->IsHighlightingBuilding())
        return false;
    const Ref<CanvasManager> screens = CanvasManager::Singleton();
    return (screens && screens->HasAnyPanelOpen()) || PointerDispatcher::IsPointerOverUi();
}

void BuildingCard::SetDragPlane()
{
    // Dragging happens on a level plane above the height the card had when it was pressed.
    dragPlaneHeight = dragStartY + dragHeight;
}

std::optional<Vector3> BuildingCard::TryGetPointerWorldPosition(const Ray& ray) const
{
    // A ray almost parallel to the plane would divide by nearly zero, so it counts as a miss.
    if (std::abs(ray.direction.y) < 1e-6f)
        return std::nullopt;
    // The distance along the ray to the plane's height: from y 10 with direction y -0.5 to a plane
    // at 1 it is (1 - 10) / -0.5 = 18. Zero or less means the plane is not in front of the ray.
    const float distance = (dragPlaneHeight - ray.origin.y) / ray.direction.y;
    if (distance <= 0)
        return std::nullopt;
    return ray.At(distance);
}

void BuildingCard::OnWorldPointerDown(const WorldPointerEvent& event)
{
    if (IsUIBlocking())
        return;
    isPressed = true;
    pressStartTime = Time::Now();
    dragStartY = GetNode()->Position().y;
    // The plane must be set before the ray is tested, so that the grab offset is measured on the
    // same plane the drag uses. The offset keeps the card from jumping its centre to the pointer.
    SetDragPlane();
    if (const std::optional<Vector3> hit = TryGetPointerWorldPosition(event.ray))
        dragOffset = GetNode()->Position() - *hit;
}

void BuildingCard::OnWorldPointerHeld(const WorldPointerEvent& event)
{
    if (!isDragging || IsUIBlocking())
        return;
    if (const std::optional<Vector3> hit = TryGetPointerWorldPosition(event.ray))
        GetNode()->SetPosition({hit->x + dragOffset.x, dragStartY + dragHeight, hit->z + dragOffset.z});
}

void BuildingCard::OnWorldPointerUp(const WorldPointerEvent& /*event*/)
{
    if (!isPressed)
        return;
    // There is no check for covering screens here, so a drag that ends over one is still finished.
    // A press that StartDrag refused has already been cleared and does not count as a click.
    isPressed = false;
    if (const Ref<BuildSceneCanvas> screen = Screen())
        screen->HideLongPressProgress(!isDragging);
    if (isDragging)
        EndDrag();
    else
        Click();
}

void BuildingCard::OnWorldPointerEnter(const WorldPointerEvent& /*event*/)
{
    if (isDragging || IsUIBlocking())
        return;
    isHovered = true;
    // The rise is measured from the slot and not from the card, which may still be moving;
    // otherwise quick repeated hovers could lift it higher each time.
    originalPosition = RestingPosition();
    Tweens::Kill(GetNode());
    Tweens::Move(GetNode(), originalPosition + hoverHeight * worldUp, hoverDuration).SetEase(Ease::OutQuad);
}

void BuildingCard::OnWorldPointerExit(const WorldPointerEvent& /*event*/)
{
    if (!isHovered)
        return;
    isHovered = false;
    // The dragged card belongs to the pointer, so no tween may pull it back.
    if (isDragging)
        return;
    Tweens::Kill(GetNode());
    Tweens::Move(GetNode(), RestingPosition(), hoverDuration).SetEase(Ease::OutQuad);
}

Vector3 BuildingCard::RestingPosition() const
{
    return currentSlot ? currentSlot->GetNode()->Position() : GetNode()->Position();
}

void BuildingCard::OnUpdate()
{
    if (isPressed && !isDragging) {
        const float held = Time::Now() - pressStartTime;
        // Between the two thresholds the progress runs from 0 to 1: with thresholds of 0.2 and 0.6
        // seconds, a hold of 0.4 shows 0.5. Letting go in that span is still a click.
        if (held > clickThreshold)
            if (const Ref<BuildSceneCanvas> screen = Screen())
                screen->ShowLongPressProgress(GetNode()->Position(),
                                              (held - clickThreshold) / (dragThreshold - clickThreshold));
        if (held >= dragThreshold)
            StartDrag();
    }
    if (isDragging) {
        UpdateDropPreview();
        UpdateEdgeZones();
    }
    if (isAnimating || isDragging)
        Ease();
}

void BuildingCard::Ease()
{
    // Each frame covers a share of the remaining way, for example a fifth at a delta of 0.02 and a
    // speed of 10. The clamp keeps a long frame from overshooting.
    const float step = std::clamp(Time::Delta() * animSpeed, 0.0f, 1.0f);
    const Ref<Node> node = GetNode();
    node->SetLocalScale(glm::mix(node->LocalScale(), targetScale, step));
    // A dragged card eases only its scale, because its position follows the pointer.
    if (!isAnimating || isDragging || !targetPosition)
        return;
    node->SetPosition(glm::mix(node->Position(), *targetPosition, step));
    if (glm::distance(node->Position(), *targetPosition) < snapEpsilon) {
        node->SetPosition(*targetPosition);
        node->SetLocalScale(targetScale);
        targetPosition.reset();
        isAnimating = false;
    }
}

void BuildingCard::StartDrag()
{
    if (const TutorialSystem* tutorial = TutorialSystem::Instance(); tutorial && tutorial->IsHighlightingBuilding()) {
        // While the tutorial points at a building, a long hold ends the press altogether: neither
        // a drag nor a click follows.
        isPressed = false;
        if (const Ref<BuildSceneCanvas> screen = Screen())
            screen->HideLongPressProgress(true);
        return;
    }
    hasFlippedPage = false;
    isDragging = true;
    edgeDragTimer = 0;
    // Remembered because the card may be dropped on another page; both the swap and the return
    // work from this number.
    dragStartGlobalIndex = globalSlotIndex;
    // A hover that is still rising or sinking would fight the drag, and its resting place is gone.
    Tweens::Kill(GetNode());
    isHovered = false;
    SetDragPlane();
    if (const Ref<BuildSceneCanvas> screen = Screen())
        screen->HideLongPressProgress(false);
    if (const Ref<CardGridController> grid = CardGridController::Instance())
        grid->draggingCard = this;
    // The slot is vacated for the drag, so dropping the card back on it takes the empty-slot path.
    if (currentSlot)
        currentSlot->ClearCard();
    targetScale = originalScale * dragScale;
    CreatePreviewIndicator();
}

void BuildingCard::EndDrag()
{
    // Must be cleared before the card is placed, since Ease does not move a card towards its
    // target during a drag.
    isDragging = false;
    isAnimating = true;
    targetScale = originalScale;
    if (const Ref<CardGridController> grid = CardGridController::Instance(); grid && grid->draggingCard == this)
        grid->draggingCard = nullptr;
    if (const Ref<BuildSceneCanvas> screen = Screen()) {
        screen->HideLeftPageHint();
        screen->HideRightPageHint();
    }
    DestroyPreviewIndicator();
    TrySnapToSlot();
}

void BuildingCard::Click()
{
    JuicyEffects::ClickBounce(GetNode(), clickPressScale, clickDuration);
    if (!building)
        return;
    if (TutorialSystem* tutorial = TutorialSystem::Instance())
        tutorial->NotifyBuildingClick(building->BuildName());
    building->Interact(GetNode());
}

void BuildingCard::TrySnapToSlot()
{
    const Ref<CardGridController> grid = CardGridController::Instance();
    const Ref<CardGridSlot> slot = grid ? grid->FindNearestSlot(GetNode()->Position()) : nullptr;
    if (!slot) {
        ReturnToOriginalSlot();
        return;
    }
    if (slot->IsEmpty()) {
        slot->SetCard(this, true);
        // Turns the slot's number within the page into a global one: slot 3 on page 1 with 8 slots
        // a page is 3 + 1 * 8 = 11.
        grid->UpdateCardGlobalSlot(this, slot->slotIndex + grid->CurrentPage() * grid->SlotsPerPage());
        AnimateToSlot(slot);
        return;
    }
    const Ref<BuildingCard> other = slot->currentCard;
    // The slot is taken, so the two cards trade global numbers first, and the visible slots are
    // then brought into line.
    grid->SwapGlobalSlots(this, other);
    const auto [page, local] = grid->GetPageAndLocalIndex(dragStartGlobalIndex);
    slot->ClearCard();
    // If the drag began on the page now shown, the other card glides to the vacated slot.
    // Otherwise its new place is on a page out of view, so it is hidden.
    if (page == grid->CurrentPage()) {
        const Ref<CardGridSlot> former = grid->GetSlot(local);
        former->SetCard(other, false);
        other->AnimateToSlot(former);
    } else {
        other->GetNode()->SetActive(false);
    }
    slot->SetCard(this, false);
    AnimateToSlot(slot);
}

void BuildingCard::ReturnToOriginalSlot()
{
    const Ref<CardGridController> grid = CardGridController::Instance();
    if (!grid || dragStartGlobalIndex < 0)
        return;
    const auto [page, local] = grid->GetPageAndLocalIndex(dragStartGlobalIndex);
    // The number within the page is meaningful only on its own page, so that page is shown before
    // the slot is fetched. The global number needs no update because the drag has not changed it.
    if (page != grid->CurrentPage())
        grid->SetPage(page);
    const Ref<CardGridSlot> slot = grid->GetSlot(local);
    if (!slot)
        return;
    slot->SetCard(this, true);
    AnimateToSlot(slot);
}

void BuildingCard::UpdateDropPreview()
{
    const Ref<CardGridController> grid = CardGridController::Instance();
    const Ref<CardGridSlot> nearest = grid ? grid->FindNearestSlot(GetNode()->Position()) : nullptr;
    // The indicator is touched only when the nearest slot changes, including a change to or from
    // none.
    if (nearest == previewSlot)
        return;
    previewSlot = nearest;
    if (!previewIndicator)
        return;
    previewIndicator->SetActive(static_cast<bool>(nearest));
    if (nearest)
        previewIndicator->SetPosition(nearest->GetNode()->Position() + previewLift * worldUp);
}

void BuildingCard::UpdateEdgeZones()
{
    const Ref<CardGridController> grid = CardGridController::Instance();
    // When the buildings fit on one page there is nothing to turn to.
    if (!grid || grid->BuildingCount() <= grid->SlotsPerPage())
        return;
    const Ref<BuildSceneCanvas> screen = Screen();
    // Measured from the grid's centre node, as the edges are. With a right edge of 3 and a
    // threshold of 0.5, the right zone begins beyond 2.5.
    const float x = GetNode()->Position().x - grid->GetNode()->Position().x;
    const bool inLeft = x < grid->GridLeftEdge() + grid->EdgeDragThreshold();
    const bool inRight = x > grid->GridRightEdge() - grid->EdgeDragThreshold();
    const bool canGoLeft = inLeft && grid->CurrentPage() > 0;
    const bool canGoRight = !canGoLeft && inRight && grid->CurrentPage() < grid->TotalPages() - 1;
    if (canGoLeft || canGoRight) {
        if (screen)
            canGoLeft ? screen->HideRightPageHint() : screen->HideLeftPageHint();
        // One stay at the edge turns one page; the card has to leave both zones before it can turn
        // another.
        if (hasFlippedPage)
            return;
        edgeDragTimer += Time::Delta();
        const float progress = std::clamp(edgeDragTimer / edgeDragDelay, 0.0f, 1.0f);
        if (screen)
            canGoLeft ? screen->ShowLeftPageHint(progress) : screen->ShowRightPageHint(progress);
        if (edgeDragTimer < edgeDragDelay)
            return;
        edgeDragTimer = 0;
        hasFlippedPage = true;
        if (screen)
            canGoLeft ? screen->HideLeftPageHint() : screen->HideRightPageHint();
        grid->SetPage(grid->CurrentPage() + (canGoLeft ? -1 : 1));
    } else if (!inLeft && !inRight) {
        edgeDragTimer = 0;
        hasFlippedPage = false;
        if (screen) {
            screen->HideLeftPageHint();
            screen->HideRightPageHint();
        }
    }
}

void BuildingCard::CreatePreviewIndicator()
{
    if (previewIndicator)
        return;
    const Ref<CardGridController> grid = CardGridController::Instance();
    const Vector2 size = grid ? grid->CardSize() : Vector2(0.8f, 1.0f);
    // Parented beside the card, so it can rest on a slot while the card moves. The turn by 90
    // degrees lays the sprite flat.
    previewIndicator = Node::Create("SlotPreview", GetNode()->Parent());
    previewIndicator->SetEuler({90, 0, 0});
    const Ref<SpriteRenderer> quad = previewIndicator->Add<SpriteRenderer>();
    quad->sprite = Sprite::LoadOrPlaceholder("Sprites/Build/slot-preview");
    quad->color = Color(1, 1, 1, 0.3f);
    quad->sortingOrder = -1;
    // Pixels over pixels per unit give the sprite's size in the world. A 160 by 200 sprite at 100
    // pixels per unit is 1.6 by 2, so a card of 0.8 by 1 needs a scale of 0.5 on both axes.
    const Vector2 spriteSize = quad->sprite->Size() / quad->sprite->PixelsPerUnit();
    previewIndicator->SetLocalScale({size.x / spriteSize.x, size.y / spriteSize.y, 1});
    previewIndicator->SetActive(false);
    // Hidden with no slot remembered, the indicator agrees with the state UpdateDropPreview
    // compares against, so the first slot found shows it.
    previewSlot = nullptr;
}

void BuildingCard::DestroyPreviewIndicator()
{
    if (previewIndicator)
        previewIndicator->Destroy();
    previewIndicator = nullptr;
    previewSlot = nullptr;
}

} // namespace ringpath::game
