#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/combat/buffs/BuffID.h"

#include <optional>
#include <string>

namespace ringpath::game {

class Body;

/// How a floating text moves.
enum class MsgAnimType { Auto = 0, Bigger = 1, Jump = 2, UpFloat = 3, PopPop = 4 };
RINGPATH_ENUM(MsgAnimType, Auto, Bigger, Jump, UpFloat, PopPop)

/// The overlay of damage, heal and other short texts that rise over bodies.
class MsgFloatCanvas {
public:
    /// None while the overlay is missing. TODO(#8): the overlay; until then it is always missing.
    static MsgFloatCanvas* singleton() { return nullptr; }

    void ShowDamage(Ref<Body> target, float damage, bool isCrit, std::optional<Vector3> position = {});
    void ShowDotDamage(Ref<Body> target, float damage, BuffID buffType, std::optional<Vector3> position = {});
    void ShowHeal(Ref<Body> target, float amount, std::optional<Vector3> position = {});
    void ShowText(Ref<Body> target, const std::string& text, Color color, float duration, float scale,
                  MsgAnimType animType);
};

} // namespace ringpath::game
