#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace ringpath::game {

class Body;
class SkillRelease;
class SpeedAutoAI;

/// What the effects that turn one hit into more share: the wearer's AI, which makes the extra actions, the enemies
/// that a hit spreads to, and the short text over the wearer.
namespace extrahits {

/// The auto-battle AI among the body's node and its children; a body has one only while it fights.
Ref<SpeedAutoAI> AIOf(const Body& body);
/// The living enemies of the body's camp in the running battle, in its order, without `except`; empty outside a
/// battle.
std::vector<Ref<Body>> OtherLivingEnemies(const Body& body, const Body* except);
/// Whether a hit may start a combo: the owner made it with a skill against a living target, during a normal action.
bool MayStartCombo(const Body& owner, const SkillRelease* sender, const Body* target);
/// Records one extra action of the hit's skill against the target, with the text over the owner.
void StartCombo(Ref<Body> owner, const SkillRelease& sender, Ref<Body> target, std::string_view text, Color color,
                std::string_view log);
/// The rising text over the body, when the overlay exists.
void ShowOver(Ref<Body> body, std::string_view text, Color color, float scale = 1);

} // namespace extrahits

} // namespace ringpath::game
