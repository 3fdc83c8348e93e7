#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/ItemData.h"

#include <optional>
#include <string>

namespace ringpath::engine {
class Image;
class Label;
class Sprite;
} // namespace ringpath::engine

namespace ringpath::game {

/// One equipped item of a save slot's preview, made from the slot's saved equipment.
struct EquipmentPreviewInfo {
    std::string itemName;
    HeroSlotType slotType = HeroSlotType::None;
    BlueprintQuality quality = BlueprintQuality::Normal;
    OptionalRef<Sprite> icon;

    /// "左手" to "符文2" for the base slots, else the enum's name.
    std::string SlotName() const;
    /// The preview's own colours for qualities 0 to 6; white for any other.
    Color QualityColor() const;
};

/// Shows one equipped item of a save-slot preview: icon, quality border, name and slot.
class EquipmentPreviewItemUI : public Component {
public:
    OptionalRef<Image> iconImage;
    OptionalRef<Image> borderImage;
    OptionalRef<Label> nameText;
    OptionalRef<Label> slotText;

    void Setup(const std::optional<EquipmentPreviewInfo>& info);
    void Clear();

private:
    RINGPATH_FIELDS(EquipmentPreviewItemUI, Component, iconImage, borderImage, nameText, slotText)
};

} // namespace ringpath::game
