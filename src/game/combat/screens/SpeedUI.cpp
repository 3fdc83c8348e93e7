#include "game/combat/screens/SpeedUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/Body.h"
#include "game/combat/ISpeed.h"
#include "game/combat/screens/OverheadPlacement.h"

namespace ringpath::game {

RINGPATH_REGISTER(SpeedUI)

Ref<SpeedUI> SpeedUI::Init(Ref<Body> self, Ref<ISpeed> source)
{
    selfBody = self;
    speed = source;
    GetNode()->SetLocalRotation(Quaternion(1, 0, 0, 0));
    Place();
    _characterPrefix = GetCharacterPrefix();
    UpdateSpeedName();
    return this;
}

void SpeedUI::Hide()
{
    GetNode()->SetActive(false);
}

std::string SpeedUI::GetCharacterPrefix() const
{
    // TODO(#15): the tower's prefix ("存档N_" or the imported character's name), once the tower system exists; until
    // then the tower is never active and there is no prefix.
    return {};
}

void SpeedUI::Place()
{
    OverheadPlacement::PlaceAboveHead(GetNode(), selfBody, upOffset);
}

void SpeedUI::UpdateSpeedName()
{
    if (!speedName || !speed)
        return;
    speedName->SetText(_characterPrefix + speed->SpeedName());
}

void SpeedUI::OnLateUpdate()
{
    if (!selfBody)
        return;
    Place();
    if (!speed || !root)
        return;
    const float progress = speed->GetSpeedProgress();
    const float maxSpeed = speed->MaxSpeed();
    if (!root->IsActiveSelf()) {
        if (maxSpeed < 0 || progress <= 0)
            return;
        root->SetActive(true);
    } else if (maxSpeed < 0 || progress <= 0) {
        root->SetActive(false);
        return;
    }
    if (speedBar)
        speedBar->SetFillAmount(maxSpeed > 0 ? 1 - progress / maxSpeed : 1);
    UpdateSpeedName();
}

} // namespace ringpath::game
