/*
 * Shows short texts that rise from a body's head and fade out when buffs come and go. The public
 * calls choose wording and colour, then `ShowText` takes a unit from the pool, places it on screen
 * and animates it before handing it back. The pool is made in `OnCreate` and only if a prefab is
 * set; without it the calls show nothing.
 */
#include "game/combat/screens/BuffTextManager.h"

#include "engine/core/Format.h"
#include "engine/core/Store.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/combat/Body.h"
#include "game/config/LocalizationManager.h"
#include "game/presentation/camera/CameraManager.h"

namespace ringpath::game {
namespace {

struct Live {
    Ref<BuffTextManager> instance;
};

constexpr std::string_view missingMark = "<缺少";
/// How far above the head a text starts, in world units.
constexpr float headRoom = 0.3f;

} // namespace

RINGPATH_REGISTER(BuffTextManager)

Ref<BuffTextManager> BuffTextManager::Instance()
{
    return Store::Get<Live>().instance;
}

void BuffTextManager::OnCreate()
{
    Store::Get<Live>().instance = this;
    if (textPrefab)
        textPool.emplace(textPrefab, true);
}

void BuffTextManager::OnDestroy()
{
    // A later instance may have taken the slot already and must keep it.
    if (Store::Get<Live>().instance == this)
        Store::Get<Live>().instance = nullptr;
}

std::string BuffTextManager::GetBuffDisplayName(BuffID buffID)
{
    const std::string name = EnumName(buffID);
    std::string localised = LocalizationManager::Get("buff_" + name, "UI");
    // A lookup result that begins with the missing-text mark is dropped for the plain enum name.
    return localised.starts_with(missingMark) ? name : localised;
}

Color BuffTextManager::GetBuffColor(BuffID buffID, bool isAdd)
{
    // Removal is grey for every kind, so the cases below matter for additions only.
    if (!isAdd)
        return {0.5f, 0.5f, 0.5f, 1};
    switch (buffID) {
    case BuffID::中毒:
    case BuffID::点燃: return {1, 0.3f, 0.3f, 1};
    case BuffID::食物增益:
    case BuffID::鹿灵轻盈: return {0.3f, 1, 0.3f, 1};
    default: return {1, 1, 1, 1};
    }
}

void BuffTextManager::ShowBuffAdded(Ref<Body> body, BuffID buffID, int level)
{
    std::string text = GetBuffDisplayName(buffID);
    if (level > 0)
        text += Format(" +{0}", level);
    ShowText(body, text, GetBuffColor(buffID, true));
}

void BuffTextManager::ShowBuffRemoved(Ref<Body> body, BuffID buffID)
{
    ShowText(body, GetBuffDisplayName(buffID) + " ↓", GetBuffColor(buffID, false));
}

void BuffTextManager::ShowCustomText(Ref<Body> body, const std::string& text, Color color)
{
    ShowText(body, text, color);
}

void BuffTextManager::ShowText(Ref<Body> body, const std::string& text, Color color)
{
    if (!body || !textPool)
        return;
    const Ref<Node> unit = textPool->GetNext(true);
    const Ref<Label> label = unit->GetInChildren<Label>(Search::IncludeInactive);
    if (label) {
        label->SetText(text);
        // The fade of an earlier text leaves a reused label at alpha 0, so it is made opaque
        // again.
        label->SetColor(color.WithAlpha(1));
    }
    const Vector3 head = body->headPosition() + Vector3(0, headRoom, 0);
    const Ref<CameraManager> cameras = CameraManager::singleton();
    // The head's world position is projected to screen coordinates with depth 0. Without a camera
    // the unit stays where it was.
    if (cameras && cameras->camera) {
        const Vector3 screen = cameras->camera->WorldToScreen(head);
        unit->SetPosition(Vector3(screen.x, screen.y, 0));
    }
    // A reused unit may still be moving from its last text. The new rise starts from the position
    // just set, so placement has to come first.
    Tweens::Kill(unit);
    Tweens::LocalMoveY(unit, unit->LocalPosition().y + RiseDistance, FloatSeconds).SetEase(Ease::OutQuad);
    if (label) {
        Tweens::Kill(label);
        Tweens::Fade(label, 0, FloatSeconds).SetEase(Ease::InQuad).OnComplete(this, [this, unit] {
            if (textPool)
                textPool->DestroyOnGC(unit);
        });
    } else {
        // With no label there is no fade to wait for, so a plain delay of the same length returns
        // the unit.
        Tweens::DelayedCall(this, FloatSeconds, [this, unit] { textPool->DestroyOnGC(unit); });
    }
}

} // namespace ringpath::game
