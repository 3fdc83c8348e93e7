/*
 * Picks which of a sliced image's two fills the glow should follow and hands that amount to
 * FillEnd on each update.
 */
#include "game/presentation/widgets/HighLightFilledImage.h"

#include "engine/ui/RectTransform.h"
#include "game/presentation/widgets/SlicedFilledImage.h"

namespace ringpath::game {
namespace {

constexpr std::string_view childName = "HighLightChild";

} // namespace

RINGPATH_REGISTER(HighLightFilledImage)

void HighLightFilledImage::BuiltHighLightChild()
{
    FillEnd::BuiltChild(*GetNode(), state, childName, width);
}

void HighLightFilledImage::OnUpdate()
{
    if (!image)
        return;
    float amount = image->FillAmount();
    // A first fill of 1 and a second of 0.4 give 0.4. When neither has an end, 0 is passed, which
    // hides the glow.
    if (!FillEnd::HasEnd(amount))
        amount = FillEnd::HasEnd(image->opFillAmount) ? image->opFillAmount : 0;
    FillEnd::Follow(*GetNode(), state, childName, amount, width, GetNode()->Get<RectTransform>()->Width());
}

} // namespace ringpath::game
