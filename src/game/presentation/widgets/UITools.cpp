/*
 * Stateless helpers that size an image from its sprite, test a screen point against a rectangle
 * and clear a button's click listeners. The references passed in are used unchecked, so they must
 * be set.
 */
#include "game/presentation/widgets/UITools.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"

namespace ringpath::game {

void UITools::ResetImageToSpriteDefault(Ref<Image> image)
{
    const Ref<Sprite> sprite = image->GetSprite();
    if (!sprite)
        return;
    const Ref<RectTransform> rect = image->GetRectTransform();
    // The pivot becomes a fraction of the size: 32 of 64 gives 0.5.
    rect->SetPivot(sprite->Pivot() / sprite->Size());
    rect->SetSize(sprite->Size());
}

bool UITools::IsMouseOverRectTransform(Ref<RectTransform> rect, Vector2 mousePosition)
{
    const Vector2 point = rect->ScreenToLocal(mousePosition);
    const Rect area = rect->LocalRect();
    // A point on the edge between two adjoining rectangles counts for one of them.
    return area.x <= point.x && point.x < area.Max().x && area.y <= point.y && point.y < area.Max().y;
}

Ref<Button> UITools::RemoveAllListeners(Ref<Button> button)
{
    button->onClick.Clear();
    return button;
}

} // namespace ringpath::game
