#include "game/combat/screens/SpeedUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ringpath::game {

RINGPATH_REGISTER(SpeedUI)

Ref<SpeedUI> SpeedUI::Init(Ref<Body>, Ref<ISpeed>)
{
    return this;
}
void SpeedUI::Hide() {}
std::string SpeedUI::GetCharacterPrefix() const
{
    return {};
}
void SpeedUI::OnLateUpdate() {}
void SpeedUI::Place() {}
void SpeedUI::UpdateSpeedName() {}

} // namespace ringpath::game
