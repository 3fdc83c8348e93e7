#pragma once

#include "framework/component/QorBehaviour.h"

namespace ringpath::game {

/// The player's hero, a component on the hero's body.
/// TODO(#10): the hero save module; nothing of it is declared yet beyond its being on the body's node.
class Hero : public framework::QorBehaviour {};

} // namespace ringpath::game
