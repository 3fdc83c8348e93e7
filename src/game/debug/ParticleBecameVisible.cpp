/*
 * Polls whether the node's particle system is on screen and plays or pauses it on a change.
 */
#include "ParticleBecameVisible.h"

#include "engine/render/world/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace ringpath::game {

RINGPATH_REGISTER(ParticleBecameVisible)

void ParticleBecameVisible::OnStart()
{
    ps = GetNode()->Get<ParticleSystem>();
}

void ParticleBecameVisible::OnUpdate()
{
    if (!ps)
        return;
    const bool isVisible = ps->IsOnScreen();
    // The empty optional equals neither true nor false, so the first update always goes on.
    if (wasVisible == isVisible)
        return;
    wasVisible = isVisible;
    if (isVisible && !ps->IsPlaying())
        ps->Play();
    else if (!isVisible && ps->IsPlaying())
        ps->Pause();
}

} // namespace ringpath::game
