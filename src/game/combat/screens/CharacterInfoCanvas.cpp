#include "game/combat/screens/CharacterInfoCanvas.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace ringpath::game {

RINGPATH_REGISTER(CharacterInfoCanvas)

Ref<CharacterInfoCanvas> CharacterInfoCanvas::Instance()
{
    return nullptr;
}
void CharacterInfoCanvas::GetInstanceAsync(Callback<void(Ref<CharacterInfoCanvas>)>) {}
void CharacterInfoCanvas::Open(Ref<Body>, CanvasType) {}
void CharacterInfoCanvas::Open(CanvasType type, bool isManagerCommand)
{
    BaseCanvas::Open(type, isManagerCommand);
}
void CharacterInfoCanvas::RefreshInfo() {}
std::string CharacterInfoCanvas::GetPropertyName(PropertyType)
{
    return {};
}
std::string CharacterInfoCanvas::GetSourceDisplayName(const std::string&)
{
    return {};
}
std::string CharacterInfoCanvas::FormatSourceValue(Vector3)
{
    return {};
}
float CharacterInfoCanvas::DodgePercent(float)
{
    return 0;
}
void CharacterInfoCanvas::OnStart()
{
    BaseCanvas::OnStart();
}
void CharacterInfoCanvas::OnDestroy()
{
    BaseCanvas::OnDestroy();
}

} // namespace ringpath::game
