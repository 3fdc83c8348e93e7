/*
 * Shows one element's stone, its count and its selection, and reports clicks. Initialize supplies
 * the element and callback that OnClick later uses, while OnCreate only hooks up the click. The
 * owner pushes the count and selection in through SetCount and SetSelected.
 */
#include "game/base/screens/enchant/EnchantElementButton.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"
#include "game/items/ElementPropertyMapping.h"

namespace ringpath::game {

RINGPATH_REGISTER(EnchantElementButton)

void EnchantElementButton::Initialize(ElementType element, Callback<void(ElementType)> onClick)
{
    _element = element;
    _onClickCallback = std::move(onClick);
    // Without item data or an icon for the stone, the image keeps the sprite it already had.
    if (icon)
        if (const Ref<ItemData> stone =
                PrefabManager::GetItemData(ElementPropertyMapping::GetElementStoneName(element));
            stone && stone->icon)
            icon->SetSprite(stone->icon);
    SetSelected(false);
}

void EnchantElementButton::OnCreate()
{
    if (button)
        button->onClick.Add(this, &EnchantElementButton::OnClick);
}

// Neither selects the button nor looks at the count, so a dimmed button at 0 still reports its
// element.
void EnchantElementButton::OnClick()
{
    if (_onClickCallback)
        _onClickCallback(_element);
}

void EnchantElementButton::SetCount(int count)
{
    if (countText) {
        countText->SetText(ToText(count));
        countText->SetColor(count > 0 ? Color::white : Color(1, 0, 0, 1));
    }
    if (icon)
        icon->SetColor(count > 0 ? Color::white : DisabledColor);
}

void EnchantElementButton::SetSelected(bool selected)
{
    _isSelected = selected;
    if (light)
        light->SetActive(selected);
    if (iconFrame)
        iconFrame->SetColor(selected ? SelectedFrameColor : NormalFrameColor);
}

} // namespace ringpath::game
