#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <memory>

namespace ringpath::engine {
class Image;
} // namespace ringpath::engine

namespace ringpath::game {

class ItemInstance;

/// The icon that follows the pointer while an item is dragged. It never catches the pointer, so that the drop reaches
/// the view below it.
class ItemDragImage : public Component {
public:
    void Show(const std::shared_ptr<ItemInstance>& item);
    /// A screen position in pixels.
    void UpdatePosition(Vector2 position);
    void Hide();

    Ref<Image> icon;

protected:
    void OnCreate() override;

private:
    Vector3 originalScale{1, 1, 1};

    RINGPATH_FIELDS(ItemDragImage, Component, icon)
};

} // namespace ringpath::game
