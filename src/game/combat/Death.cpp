/*
 * Offers a dying body to its revive sources in the order they were added and hands it to the first
 * that accepts. While that source works, `isReviving` keeps the body from counting as dead or as
 * in active life, until `CompleteRevive` clears both flags.
 */
#include "game/combat/Death.h"

#include "framework/timing/UpdateEx.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

#include <algorithm>

namespace ringpath::game {

void SimpleReviveSource::OnRevive(Ref<Body> body)
{
    framework::UpdateEx::DelayRun(ReviveDelay, {body, [body] {
                                                    // Health is filled first, so it is full by the time
                                                    // `CompleteRevive` calls `Revive`.
                                                    body->character()->MaxHealth();
                                                    body->death.CompleteRevive();
                                                }});
}

void Death::AddReviveSource(std::shared_ptr<IReviveSource> source)
{
    if (source && std::ranges::find(reviveSources, source) == reviveSources.end())
        reviveSources.push_back(std::move(source));
}

void Death::RemoveReviveSource(const std::shared_ptr<IReviveSource>& source)
{
    std::erase(reviveSources, source);
}

bool Death::TryRevive(Ref<Body> body)
{
    for (auto each = reviveSources.begin(); each != reviveSources.end(); ++each) {
        if (!*each || !(*each)->CanRevive(body))
            continue;
        // Moved out first, since erasing its place ends the iterator.
        const std::shared_ptr<IReviveSource> source = std::move(*each);
        isReviving = true;
        // The source is off the list before `OnRevive` runs, so that call may add it again without
        // its being dropped as a duplicate.
        reviveSources.erase(each);
        source->OnRevive(body);
        return true;
    }
    return false;
}

void Death::CompleteRevive()
{
    hasDied = false;
    isReviving = false;
    if (self)
        self->Revive();
}

} // namespace ringpath::game
