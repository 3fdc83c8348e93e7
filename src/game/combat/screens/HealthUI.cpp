#include "game/combat/screens/HealthUI.h"

#include "engine/ui/Label.h"
#include "game/presentation/widgets/SlicedFilledImage.h"

namespace ringpath::game {

RINGPATH_REGISTER(HealthUI)

Ref<HealthUI> HealthUI::Init(Ref<Body>)
{
    return this;
}
void HealthUI::Dispose() {}
void HealthUI::DamageHealth(Ref<Body>) {}
void HealthUI::RecoverHealth(Ref<Body>) {}
void HealthUI::RefreshBuffDisplay() {}
void HealthUI::Hide() {}
Vector3 HealthUI::GetHealthBarRightPosition()
{
    return Vector3(0);
}
void HealthUI::OnBuffClicked(int, Ref<RectTransform>) {}
std::string HealthUI::HealthWhiteBarId() const
{
    return {};
}
std::string HealthUI::ShieldWhiteBarId() const
{
    return {};
}
void HealthUI::OnLateUpdate() {}
void HealthUI::OnDestroy() {}

} // namespace ringpath::game
