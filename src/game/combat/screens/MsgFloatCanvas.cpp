#include "game/combat/screens/MsgFloatCanvas.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/combat/Body.h"
#include "game/combat/screens/HealthCanvas.h"
#include "game/combat/screens/HealthUI.h"
#include "game/combat/screens/MsgFloatUnit.h"
#include "game/combat/screens/OverheadPlacement.h"

#include <algorithm>
#include <cmath>

namespace ringpath::game {
namespace {

constexpr std::string_view templatePath = "UI/MsgFloatCanvas";
constexpr float numberLife = 0.7f;

struct MsgFloatSlot {
    Ref<MsgFloatCanvas> loaded;
    bool triedLoad = false;
    Ref<MsgFloatCanvas> live;
};

MsgFloatSlot& Overlay()
{
    return Store::Get<MsgFloatSlot>();
}

/// The damage floored to a whole number. It is printed from the float, so that no damage is too large to be read.
std::string WholeNumber(float value)
{
    return Format("{0:F0}", std::floor(value));
}

/// Over 10 a whole number, and one decimal below.
std::string SmallNumber(float value)
{
    return value > 10 ? WholeNumber(value) : Format("{0:F1}", value);
}

真实伤害类型 DamageKindOf(BuffID buffType)
{
    switch (buffType) {
    case BuffID::中毒: return 真实伤害类型::毒;
    case BuffID::点燃: return 真实伤害类型::火;
    case BuffID::雷电: return 真实伤害类型::雷;
    default: return 真实伤害类型::普通伤害;
    }
}

} // namespace

RINGPATH_REGISTER(MsgFloatCanvas)

bool MsgFloat::operator==(const MsgFloat& other) const
{
    const auto sameGradient = [](const std::optional<Label::Gradient>& a, const std::optional<Label::Gradient>& b) {
        return a.has_value() == b.has_value() && (!a || (a->top == b->top && a->bottom == b->bottom));
    };
    return sprite == other.sprite && message == other.message && startPos == other.startPos &&
           endOffsetY == other.endOffsetY && lifeTime == other.lifeTime && lerpT == other.lerpT &&
           msgAnimType == other.msgAnimType && scale == other.scale && parent == other.parent &&
           sameGradient(colorGradient, other.colorGradient) && outlineColor == other.outlineColor &&
           faceColor == other.faceColor && italicSlant == other.italicSlant && feadSprite == other.feadSprite;
}

MsgFloatCanvas* MsgFloatCanvas::singleton()
{
    MsgFloatSlot& slot = Overlay();
    if (slot.live)
        return slot.live.Get();
    if (!std::exchange(slot.triedLoad, true)) {
        slot.loaded = Resources::Load<MsgFloatCanvas>(templatePath);
        if (!slot.loaded)
            Log::Error("界面无法加载：{}", templatePath);
    }
    if (!slot.loaded)
        return nullptr;
    slot.live = Instantiate(slot.loaded);
    return slot.live.Get();
}

void MsgFloatCanvas::OnCreate()
{
    if (!GetNode()->IsTemplate() && !Overlay().live)
        Overlay().live = this;
}

void MsgFloatCanvas::OnDestroy()
{
    if (Overlay().live == this)
        Overlay().live = nullptr;
}

framework::SelfGrowthPrefab<MsgFloatUnit>& MsgFloatCanvas::Units()
{
    if (!units)
        units = std::make_unique<framework::SelfGrowthPrefab<MsgFloatUnit>>(unitPrefab, true);
    return *units;
}

float MsgFloatCanvas::GetScale(float damage)
{
    const auto lerp = [](float from, float to, float share) {
        return from + (to - from) * std::clamp(share, 0.0f, 1.0f);
    };
    if (damage < 100)
        return lerp(1.0f, 1.2f, damage / 100);
    if (damage < 1000)
        return lerp(1.2f, 1.4f, damage / 1000);
    return lerp(1.4f, 1.6f, damage / 10000);
}

std::optional<Label::Gradient> MsgFloatCanvas::GetColorGradient(bool isCrit, game::真实伤害类型 t) const
{
    if (isCrit)
        return critColor;
    switch (t) {
    case 真实伤害类型::毒: return 毒Gradient;
    case 真实伤害类型::火: return 火Gradient;
    default: return defaultColor;
    }
}

Vector3 MsgFloatCanvas::NumberPosition(Ref<Body> target, std::optional<Vector3> position) const
{
    if (const Ref<HealthCanvas> bars = HealthCanvas::Existing())
        if (const Ref<HealthUI> bar = bars->GetBodyHealthUI(target))
            return bar->GetHealthBarRightPosition();
    return OverheadPlacement::ToScreen(position.value_or(target->headPosition()) + Vector3(0, 0.2f, 0));
}

void MsgFloatCanvas::ShowDamage(Ref<Body> target, float damage, bool isCrit, std::optional<Vector3> position)
{
    if (!target)
        return;
    MsgFloat request;
    request.message = WholeNumber(damage);
    request.startPos = NumberPosition(target, position);
    request.lifeTime = numberLife;
    request.scale = Vector3(GetScale(damage) * 1.5f * (isCrit ? 1.3f : 1.0f));
    request.msgAnimType = MsgAnimType::Auto;
    request.colorGradient = isCrit ? critColor : defaultColor;
    request.outlineColor = 伤害类型对应的字体OutLine颜色.empty() ? Color::black : 伤害类型对应的字体OutLine颜色[0];
    request.sprite = isCrit ? 暴击图标 : nullptr;
    request.parent = target;
    AddMsgFloat(target, std::move(request));
}

void MsgFloatCanvas::ShowDotDamage(Ref<Body> target, float damage, BuffID buffType, std::optional<Vector3> position)
{
    if (!target)
        return;
    const 真实伤害类型 kind = DamageKindOf(buffType);
    const auto index = static_cast<std::size_t>(kind);
    MsgFloat request;
    request.message = (buffType == BuffID::雷电 ? "雷电" : "") + SmallNumber(damage);
    request.startPos = NumberPosition(target, position);
    request.lifeTime = numberLife;
    request.scale = Vector3(GetScale(damage) * 0.8f);
    request.msgAnimType = MsgAnimType::Jump;
    request.colorGradient = kind == 真实伤害类型::毒   ? 毒Gradient
                            : kind == 真实伤害类型::火 ? 火Gradient
                                                       : defaultColor;
    request.outlineColor =
        index < 伤害类型对应的字体OutLine颜色.size() ? 伤害类型对应的字体OutLine颜色[index] : Color::black;
    request.feadSprite = index < 真实伤害图标.size() ? 真实伤害图标[index] : nullptr;
    request.parent = target;
    AddMsgFloat(target, std::move(request));
}

void MsgFloatCanvas::ShowHeal(Ref<Body> target, float amount, std::optional<Vector3> position)
{
    if (!target)
        return;
    MsgFloat request;
    request.message = "+" + SmallNumber(amount);
    request.startPos = NumberPosition(target, position);
    request.lifeTime = numberLife;
    request.scale = Vector3(1.2f);
    request.msgAnimType = MsgAnimType::PopPop;
    request.colorGradient = 恢复Gradient;
    request.outlineColor = 恢复;
    request.parent = target;
    AddMsgFloat(target, std::move(request));
}

void MsgFloatCanvas::ShowText(Ref<Body> target, const std::string& text, Color color, float duration, float scale,
                              MsgAnimType animType)
{
    if (!target)
        return;
    MsgFloat request;
    request.message = text;
    request.startPos = OverheadPlacement::ToScreen(target->headPosition());
    request.lifeTime = duration;
    request.scale = Vector3(scale);
    request.msgAnimType = animType;
    request.colorGradient = whiteGradient;
    request.outlineColor = color;
    request.parent = target;
    AddMsgFloat(target, std::move(request));
}

void MsgFloatCanvas::ForgetGone()
{
    for (auto entry = msgFloatDict.begin(); entry != msgFloatDict.end();)
        entry = entry->first ? std::next(entry) : msgFloatDict.erase(entry);
}

void MsgFloatCanvas::AddMsgFloat(Ref<Body> parent, MsgFloat msgFloat)
{
    ForgetGone();
    std::vector<MsgFloat>& showing = msgFloatDict[parent];
    if (msgFloat.msgAnimType == MsgAnimType::Auto) {
        if (!showing.empty()) {
            msgFloat.msgAnimType = Rng::Cosmetic().Value() > 0.2f ? MsgAnimType::UpFloat : MsgAnimType::Jump;
            msgFloat.endOffsetY = static_cast<float>(showing.size());
        } else {
            msgFloat.msgAnimType = MsgAnimType::UpFloat;
            msgFloat.endOffsetY = 0;
        }
    }
    showing.push_back(msgFloat);
    const int index = static_cast<int>(showing.size()) - 1;
    Units().GetNext(false)->Init(msgFloat, this, index);
}

void MsgFloatCanvas::AddMsgFloat(MsgFloat msgFloat)
{
    if (msgFloat.msgAnimType == MsgAnimType::Auto)
        msgFloat.msgAnimType = MsgAnimType::UpFloat;
    Units().GetNext(false)->Init(msgFloat, this, 0);
}

void MsgFloatCanvas::RemoveMsgFloat(Ref<MsgFloatUnit> unit)
{
    if (!unit)
        return;
    Units().DestroyOnGC(unit);
    const Ref<Body> body = unit->msgFloat.parent;
    if (!body) {
        // The body is gone: its entry goes with it, so that the map holds living bodies only.
        ForgetGone();
        return;
    }
    auto found = msgFloatDict.find(body);
    if (found == msgFloatDict.end())
        return;
    std::vector<MsgFloat>& showing = found.value();
    if (const auto request = std::ranges::find(showing, unit->msgFloat); request != showing.end())
        showing.erase(request);
}

const std::vector<MsgFloat>* MsgFloatCanvas::RequestsOf(Ref<Body> body) const
{
    const auto found = msgFloatDict.find(body);
    return found == msgFloatDict.end() ? nullptr : &found->second;
}

} // namespace ringpath::game
