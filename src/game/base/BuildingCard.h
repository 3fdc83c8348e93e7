#pragma once

#include "engine/core/Vector.h"
#include "engine/physics/WorldPointer.h"
#include "engine/scene/Component.h"

#include <optional>

namespace ringpath::engine {
class SpriteRenderer;
class Sprite;
class TextMesh;
} // namespace ringpath::engine

namespace ringpath::game {

class Build;
class CardGridSlot;

/// A building's card on the base's grid, on the building's own node. A short press opens the building, a long press
/// picks the card up, and a drag moves it to another slot, swaps it with the card there, or carries it across the
/// grid's edges to another page. Press thresholds and easing run on game time.
class BuildingCard : public Component, public WorldPointerHandler {
public:
    static constexpr float edgeDragDelay = 0.3f;
    static constexpr float clickPressScale = 0.95f;
    static constexpr float clickDuration = 0.2f;
    static constexpr float hoverDuration = 0.15f;

    OptionalRef<SpriteRenderer> backgroundRenderer;
    OptionalRef<SpriteRenderer> iconRenderer;
    OptionalRef<TextMesh> nameText;
    float clickThreshold = 0.3f;
    float dragThreshold = 0.6f;
    float dragHeight = 0.3f;
    float dragScale = 1.1f;
    float animSpeed = 12;
    float hoverHeight = 0.08f;

    Ref<Build> building;
    Ref<CardGridSlot> currentSlot;
    int globalSlotIndex = -1;

    /// Fills the three visuals that are not set from the child "CardView".
    void AutoFindReferences();
    /// The template's card is 0.8 × 1.0.
    void ApplyCardSize(Vector2 size);
    void Init(Ref<Build> build);
    /// Fits the icon renderer to the picture's aspect, then scales it by `extraScale`.
    void AdjustIconScale(Ref<Sprite> picture, float extraScale);
    void AnimateToSlot(Ref<CardGridSlot> slot);
    void AnimateToPosition(Vector3 position);
    void PlayCreateAnimation();

    bool IsPressed() const { return isPressed; }
    bool IsDragging() const { return isDragging; }
    bool IsAnimating() const { return isAnimating; }
    bool IsHovered() const { return isHovered; }
    int DragStartGlobalIndex() const { return dragStartGlobalIndex; }
    Ref<CardGridSlot> PreviewSlot() const { return previewSlot; }
    Vector3 OriginalScale() const { return originalScale; }

    void OnWorldPointerDown(const WorldPointerEvent& event) override;
    void OnWorldPointerHeld(const WorldPointerEvent& event) override;
    void OnWorldPointerUp(const WorldPointerEvent& event) override;
    void OnWorldPointerEnter(const WorldPointerEvent& event) override;
    void OnWorldPointerExit(const WorldPointerEvent& event) override;
    /// What a tap on the card does: the tutorial hears of it and the building opens its screen.
    void Click();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static bool IsUIBlocking();
    void SetDragPlane();
    std::optional<Vector3> TryGetPointerWorldPosition(const Ray& ray) const;
    void StartDrag();
    void EndDrag();
    void TrySnapToSlot();
    void ReturnToOriginalSlot();
    void UpdateDropPreview();
    void UpdateEdgeZones();
    void Ease();
    /// Where the card rests: its slot's position, or where it is when it has none.
    Vector3 RestingPosition() const;
    void CreatePreviewIndicator();
    void DestroyPreviewIndicator();

    bool isPressed = false;
    float pressStartTime = 0;
    Vector3 dragOffset{0};
    float dragPlaneHeight = 0;
    float dragStartY = 0;
    bool isDragging = false;
    int dragStartGlobalIndex = -1;
    Vector3 originalScale{1};
    Vector3 targetScale{1};
    std::optional<Vector3> targetPosition;
    bool isAnimating = false;
    bool isHovered = false;
    Vector3 originalPosition{0};
    Ref<CardGridSlot> previewSlot;
    Ref<Node> previewIndicator;
    float edgeDragTimer = 0;
    bool hasFlippedPage = false;

    RINGPATH_FIELDS(BuildingCard, Component, backgroundRenderer, iconRenderer, nameText, clickThreshold, dragThreshold,
                    dragHeight, dragScale, animSpeed, hoverHeight)
};

} // namespace ringpath::game
