#include "game/presentation/widgets/UIParticleSystemPathEx.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace ringpath::game {

RINGPATH_REGISTER(UIParticleSystemPathEx)

void UIParticleSystemPathEx::OnUpdate()
{
    const Ref<Node> parent = GetNode()->Parent();
    RectTransform* rect = RectTransform::Of(*GetNode());
    const RectTransform* around = parent ? RectTransform::Of(*parent) : nullptr;
    if (!rect || !around)
        return;
    const float w = around->Width() + sizeOffset.x;
    const float h = around->Height() + sizeOffset.y;
    const float perimeter = w + h;
    if (perimeter <= 0)
        return;
    length = std::fmod(length + speed * Time::Delta(), 2 * perimeter);
    const float lap = std::fmod(lengthOffsetRatio + length / (2 * perimeter), 1.0f);
    const float wide = w / perimeter;
    const float high = h / perimeter;
    // The first half of a lap goes along the bottom and up the right; the second comes back along the top and down.
    const bool outward = lap < 0.5f;
    const float along = 2 * (outward ? lap : lap - 0.5f);
    Vector2 share(along / wide, (along - wide) / high);
    if (!outward)
        share = Vector2(1) - share;
    share = glm::clamp(share, 0.0f, 1.0f);
    rect->SetAnchoredPosition(Vector2(w, h) * share - Vector2(w, h) / 2.0f + centerOffset);
}

} // namespace ringpath::game
