/*
 * Keeps a speed bar over its body and shows the progress that its speed source reports. `Init`
 * binds both and must come first; from then on each late update moves the bar, shows or hides
 * `root`, and refreshes fill and name.
 */
#include "game/combat/screens/SpeedUI.h"

#include "engine/render/text/RichText.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/Body.h"
#include "game/combat/ISpeed.h"
#include "game/combat/screens/OverheadPlacement.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/hero/Hero.h"

namespace ringpath::game {

RINGPATH_REGISTER(SpeedUI)

Ref<SpeedUI> SpeedUI::Init(Ref<Body> self, Ref<ISpeed> source)
{
    selfBody = self;
    speed = source;
    GetNode()->SetLocalRotation(Quaternion(1, 0, 0, 0));
    Place();
    // Worked out once per binding, after `selfBody` is set and before the name is written with it;
    // a later change of team shows only after another `Init`.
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
    const DimensionTowerSystem* tower = DimensionTowerSystem::Instance();
    if (!tower || !tower->IsActive() || !selfBody)
        return {};
    if (const Ref<Hero> hero = Hero::SceneHero(); hero && hero->selfBody == selfBody)
        return {};
    const std::optional<TeamMemberData> member = tower->GetTeamMemberByBody(selfBody);
    if (!member)
        return {};
    // Escaped so that markup characters in a name show as text. Other members are counted from
    // one: slot 0 gives "存档1_".
    if (member->isDimensionCharacter)
        return RichText::Escape(member->dimensionName.empty() ? "异次元" : member->dimensionName) + "_";
    return fmt::format("存档{}_", member->slotIndex + 1);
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
    // Moved even while `root` is hidden, so that it reappears in the right place.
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
    // The bar empties as progress grows: 25 of 100 gives a fill of 0.75. A maximum of 0 gets past
    // the checks above, so it is given a full bar instead of a division by zero.
    if (speedBar)
        speedBar->SetFillAmount(maxSpeed > 0 ? 1 - progress / maxSpeed : 1);
    UpdateSpeedName();
}

} // namespace ringpath::game
