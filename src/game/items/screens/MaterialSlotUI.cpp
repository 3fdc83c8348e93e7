/*
 * Fills one material cell from an item name. Both Set overloads go through ShowItem first, which
 * looks the definition up and shows or hides the cell, and they write the count only when it
 * succeeds.
 */
#include "game/items/screens/MaterialSlotUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"

namespace ringpath::game {

RINGPATH_REGISTER(MaterialSlotUI)

namespace {

constexpr Color EnoughTint{0.2f, 0.4f, 0.2f, 0.8f};
constexpr Color ShortTint{0.4f, 0.2f, 0.2f, 0.8f};

} // namespace

// The node's active state follows the lookup, so a cell hidden by an unknown name comes back with
// the next known one.
bool MaterialSlotUI::ShowItem(const std::string& itemName)
{
    const Ref<ItemData> data = PrefabManager::GetItemData(itemName);
    GetNode()->SetActive(static_cast<bool>(data));
    if (!data)
        return false;
    if (nameText)
        nameText->SetText(data->DisplayName());
    if (icon) {
        icon->GetNode()->SetActive(static_cast<bool>(data->icon));
        if (data->icon)
            icon->SetSprite(data->icon);
    }
    return true;
}

void MaterialSlotUI::Set(const std::string& itemName, int required, int owned)
{
    if (!ShowItem(itemName))
        return;
    // Owning exactly the required amount is enough: 5 of 5 gives a white "5/5", 3 of 5 a red
    // "3/5".
    const bool enough = owned >= required;
    if (countText) {
        countText->SetText(fmt::format("{}/{}", owned, required));
        countText->SetColor(enough ? EnoughColor : ShortColor);
    }
    if (background)
        background->SetColor(enough ? EnoughTint : ShortTint);
}

void MaterialSlotUI::Set(const std::string& itemName, int required)
{
    if (!ShowItem(itemName))
        return;
    if (countText) {
        countText->SetText(fmt::format("{}", required));
        // Resets the red that the other overload may have left.
        countText->SetColor(Color::white);
    }
}

void MaterialSlotUI::SetEmpty()
{
    GetNode()->SetActive(false);
}

} // namespace ringpath::game
