#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace ringpath::engine {
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class ItemData;

/// One material row of a recipe: its icon and name, and how much is owned against how much the recipe asks for,
/// tinted by whether that is enough. The portal's ticket list shows its tickets with it too.
class CraftMaterialSlot : public Component {
public:
    OptionalRef<Image> icon;
    OptionalRef<Image> frameImage;
    OptionalRef<Label> nameText;
    OptionalRef<Label> countText;
    Color sufficientColor{1, 1, 1, 1};
    Color insufficientColor{1, 0, 0, 1};

    /// Without a definition the row hides.
    void Set(Ref<ItemData> data, int required, int owned);

private:
    RINGPATH_FIELDS(CraftMaterialSlot, Component, icon, frameImage, nameText, countText, sufficientColor,
                    insufficientColor)
};

} // namespace ringpath::game
