#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Label.h"
#include "framework/component/QorBehaviour.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/combat/buffs/BuffID.h"
#include "game/combat/messages/DamageKind.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::engine {
class Sprite;
}

namespace ringpath::game {

class Body;
class MsgFloatUnit;

/// How a floating text moves.
enum class MsgAnimType { Auto = 0, Bigger = 1, Jump = 2, UpFloat = 3, PopPop = 4 };
RINGPATH_ENUM(MsgAnimType, Auto, Bigger, Jump, UpFloat, PopPop)

/// One request for a floating text, copied by value.
struct MsgFloat {
    /// The crit mark.
    Ref<Sprite> sprite;
    std::string message;
    /// Where on the screen the text starts.
    Vector3 startPos{0};
    /// How many texts of the same body were showing, for damage numbers.
    float endOffsetY = 0;
    float lifeTime = 0;
    /// The length of the pop-in and shrink-out steps.
    float lerpT = 0.1f;
    MsgAnimType msgAnimType = MsgAnimType::Auto;
    Vector3 scale{1};
    Ref<Body> parent;
    std::optional<Label::Gradient> colorGradient;
    Color outlineColor = Color::black;
    Color faceColor = Color::white;
    float italicSlant = 0.2f;
    /// The damage kind's icon.
    Ref<Sprite> feadSprite;

    bool operator==(const MsgFloat& other) const;
};

/// The overlay of damage, heal and other short texts that rise over bodies. Texts of one body are counted, so that a
/// new damage number rises above those still showing.
class MsgFloatCanvas : public framework::QorBehaviour {
public:
    /// None while the overlay's template is missing; made in the current scene on first use.
    static MsgFloatCanvas* singleton();

    void ShowDamage(Ref<Body> target, float damage, bool isCrit, std::optional<Vector3> position = {});
    void ShowDotDamage(Ref<Body> target, float damage, BuffID buffType, std::optional<Vector3> position = {});
    void ShowHeal(Ref<Body> target, float amount, std::optional<Vector3> position = {});
    void ShowText(Ref<Body> target, const std::string& text, Color color, float duration, float scale,
                  MsgAnimType animType);

    void AddMsgFloat(Ref<Body> parent, MsgFloat msgFloat);
    void AddMsgFloat(MsgFloat msgFloat);
    void RemoveMsgFloat(Ref<MsgFloatUnit> unit);
    static float GetScale(float damage);
    std::optional<Label::Gradient> GetColorGradient(bool isCrit, game::真实伤害类型 t) const;
    /// The requests still showing for the body, in the order they were added.
    const std::vector<MsgFloat>* RequestsOf(Ref<Body> body) const;
    std::size_t TrackedBodyCount() const { return msgFloatDict.size(); }

    Ref<MsgFloatUnit> unitPrefab;
    /// Indexed by damage kind.
    std::vector<Ref<Sprite>> 真实伤害图标;
    Ref<Sprite> 暴击图标;
    std::vector<Color> 伤害类型对应的字体OutLine颜色;
    Color 恢复 = Color::black;
    Label::Gradient critColor, defaultColor, 毒Gradient, 火Gradient, 恢复Gradient, whiteGradient;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Vector3 NumberPosition(Ref<Body> target, std::optional<Vector3> position) const;
    void Forget(Ref<Body> body);
    framework::SelfGrowthPrefab<MsgFloatUnit>& Units();

    std::unique_ptr<framework::SelfGrowthPrefab<MsgFloatUnit>> units;
    std::map<Ref<Body>, std::vector<MsgFloat>> msgFloatDict;

    RINGPATH_FIELDS(MsgFloatCanvas, framework::QorBehaviour, unitPrefab, 真实伤害图标, 暴击图标,
                    伤害类型对应的字体OutLine颜色, 恢复, critColor, defaultColor, 毒Gradient, 火Gradient, 恢复Gradient,
                    whiteGradient)
};

} // namespace ringpath::game
