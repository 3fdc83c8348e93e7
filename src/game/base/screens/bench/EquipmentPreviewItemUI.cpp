/*
 * Fills or blanks one cell of a save slot's equipment preview. Setup takes the colour and the slot
 * text from the info and switches the cell's node on; without an info it hands over to Clear,
 * which resets the widgets and switches the node off. Widgets that are not set are skipped.
 */
#include "game/base/screens/bench/EquipmentPreviewItemUI.h"

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/screens/HeroInventoryUI.h"

namespace ringpath::game {

RINGPATH_REGISTER(EquipmentPreviewItemUI)

std::string EquipmentPreviewInfo::SlotName() const
{
    // Relies on the enum's order: a slot type inserted between LeftHand and Rune2 would also be
    // named by the inventory screen.
    if (slotType >= HeroSlotType::LeftHand && slotType <= HeroSlotType::Rune2)
        return HeroInventoryUI::GetSlotTypeName(slotType);
    return std::string(EnumName(slotType));
}

Color EquipmentPreviewInfo::QualityColor() const
{
    static constexpr Color colors[] = {{0.8f, 0.8f, 0.8f, 1}, {0.2f, 0.8f, 0.2f, 1}, {0.4f, 0.7f, 1, 1},
                                       {0.3f, 0.5f, 1, 1},    {0.6f, 0.2f, 0.8f, 1}, {1, 0.4f, 0.4f, 1},
                                       {1, 0.6f, 0, 1}};
    const int index = static_cast<int>(quality);
    // Both ends are checked, so a quality of 7 gives white instead of reading past the seven
    // colours.
    return index >= 0 && index < static_cast<int>(std::size(colors)) ? colors[index] : Color::white;
}

void EquipmentPreviewItemUI::Setup(const std::optional<EquipmentPreviewInfo>& info)
{
    if (!info) {
        Clear();
        return;
    }
    if (iconImage) {
        // An item without an icon hides the image, so a reused cell does not keep the previous
        // sprite.
        iconImage->GetNode()->SetActive(static_cast<bool>(info->icon));
        if (info->icon) {
            iconImage->SetSprite(info->icon);
            iconImage->SetColor(Color::white);
        }
    }
    const Color color = info->QualityColor();
    if (borderImage)
        borderImage->SetColor(color);
    if (nameText) {
        nameText->SetText(info->itemName);
        nameText->SetColor(color);
    }
    if (slotText)
        slotText->SetText(info->SlotName());
    GetNode()->SetActive(true);
}

void EquipmentPreviewItemUI::Clear()
{
    if (iconImage)
        iconImage->GetNode()->SetActive(false);
    if (borderImage)
        borderImage->SetColor({0.5f, 0.5f, 0.5f, 1});
    if (nameText)
        nameText->SetText("");
    if (slotText)
        slotText->SetText("");
    GetNode()->SetActive(false);
}

} // namespace ringpath::game
