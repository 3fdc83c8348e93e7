#include "game/combat/animation/AnimEventData.h"

namespace ringpath::game {

void AnimEventData::ReSet() {}
bool AnimEventData::DoUpdate(const engine::TrackEntry&)
{
    return false;
}

} // namespace ringpath::game
