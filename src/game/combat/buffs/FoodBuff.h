#pragma once

#include "framework/component/QorBehaviour.h"

namespace ringpath::game {

/// What a body gains from a meal; several can be active at once, and they list themselves on their body.
/// TODO(#8): the meal's effect and its rounds; until then only whether it is meat.
class FoodBuff : public framework::QorBehaviour {
public:
    bool isMeat = false;

private:
    RINGPATH_FIELDS(FoodBuff, QorBehaviour, isMeat)
};

} // namespace ringpath::game
