/*
 * Drives the icon shown under the pointer during an item drag. OnCreate records the resting scale
 * and hides the node, so it has to run before Show, which pops the icon up to 1.2 times that
 * scale. Hide restores it, and an item without an icon leaves everything as it was.
 */
#include "game/items/screens/ItemDragImage.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/items/ItemInstance.h"

namespace ringpath::game {

RINGPATH_REGISTER(ItemDragImage)

namespace {

constexpr float GrowSeconds = 0.15f;
constexpr float GrownScale = 1.2f;

} // namespace

void ItemDragImage::OnCreate()
{
    originalScale = GetNode()->LocalScale();
    GetNode()->SetActive(false);
}

void ItemDragImage::Show(const std::shared_ptr<ItemInstance>& item)
{
    if (!item || !item->data || !item->data->icon)
        return;
    icon->SetSprite(item->data->icon);
    // The drop has to reach the view under the pointer.
    icon->SetPointerTarget(false);
    GetNode()->SetActive(true);
    // A pop still running from the last drag would go on writing the scale after the reset below.
    Tweens::Kill(GetNode());
    GetNode()->SetLocalScale(originalScale);
    Tweens::Scale(GetNode(), originalScale * GrownScale, GrowSeconds).SetEase(Ease::OutBack).Unscaled();
}

void ItemDragImage::UpdatePosition(Vector2 position)
{
    GetNode()->SetPosition({position.x, position.y, 0});
}

void ItemDragImage::Hide()
{
    Tweens::Kill(GetNode());
    GetNode()->SetActive(false);
    GetNode()->SetLocalScale(originalScale);
}

} // namespace ringpath::game
