/*
 * Measures a label at its current font size after each frame's updates and works out from the
 * parent's room the largest whole size that fits.
 */
#include "game/presentation/widgets/CustomFontTextBestFit.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace ringpath::game {

RINGPATH_REGISTER(CustomFontTextBestFit)

void CustomFontTextBestFit::OnLateUpdate()
{
    if (!targetText)
        targetText = GetNode()->Get<Label>();
    const Ref<Node> parent = GetNode()->Parent();
    const RectTransform* room = parent ? RectTransform::Of(*parent) : nullptr;
    if (!targetText || !room)
        return;
    const float size = targetText->FontSize();
    const float width = targetText->PreferredWidth();
    const float height = targetText->PreferredHeight();
    float fitted = designSize;
    // Text is taken to grow in proportion to its font: at size 36, a text 400 wide in a room of
    // 201 gets 200 / 400 * 36 = 18. One unit stays spare, and an empty measure is skipped to avoid
    // dividing by zero.
    if (width > 0)
        fitted = std::min(fitted, (room->Width() - 1) / width * size);
    if (height > 0)
        fitted = std::min(fitted, (room->Height() - 1) / height * size);
    fitted = std::floor(fitted);
    if (fitted != size)
        targetText->SetFontSize(fitted);
}

} // namespace ringpath::game
