#pragma once

#include "engine/scene/Component.h"

namespace ringpath::game {

/// Marks a button that gets no press feedback.
class JuicyButtonExclude final : public Component {
    RINGPATH_FIELDS(JuicyButtonExclude, Component)
};

} // namespace ringpath::game
