/*
 * Each update works out how far the image is filled and has FillEnd move a child marker there,
 * with the marker's state kept in the component between updates.
 */
#include "game/presentation/widgets/HorizontalFilledImageFollower.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ringpath::game {
namespace {

constexpr std::string_view childName = "HorizontalFilledImageFollowerChild";

} // namespace

RINGPATH_REGISTER(HorizontalFilledImageFollower)

void HorizontalFilledImageFollower::BuiltHighLightChild()
{
    FillEnd::BuiltChild(*GetNode(), state, childName, width);
}

void HorizontalFilledImageFollower::OnUpdate()
{
    if (!image)
        return;
    const float amount = FillEnd::HasEnd(image->FillAmount()) ? image->FillAmount() : 0;
    // A node 200 wide with an offset of 20 gives the fill a track of 180.
    FillEnd::Follow(*GetNode(), state, childName, amount, width, GetNode()->Get<RectTransform>()->Width() - offsetSize);
}

} // namespace ringpath::game
