/*
 * Turns a body's movement, state, facing and damage events into calls on its skeleton. `OnCreate`
 * hooks the handlers up and `OnDestroy` takes them off. Movement and state changes go through
 * `PlayLoop` to `PlayAnim`, which hands over to the `SkeletonAnimator` and then tells its own
 * listeners. Damage goes to `ChangeColor`, which writes a tint and starts the routine that removes
 * it; `changingColor` marks the time between the two.
 */
#include "game/combat/animation/BodyAnimator.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/TrackEntry.h"
#include "engine/async/Wait.h"
#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/animation/AnimEventData.h"
#include "game/combat/animation/SkeletonAnimator.h"

#include <cmath>

namespace ringpath::game {

RINGPATH_REGISTER(BodyAnimator)

namespace {

const std::string RunName = "run";
const std::string IdleName = "idle";
/// "FFA0A0".
const Color HitTint{1, 160.0f / 255, 160.0f / 255, 1};

} // namespace

const std::string& BodyAnimator::RunAnimStr() const
{
    return RunName;
}

const std::string& BodyAnimator::IdleAnimStr() const
{
    return IdleName;
}

Ref<Body> BodyAnimator::body() const
{
    // Looked up on first use and kept; while the reference is empty, each call looks again.
    if (!_body)
        _body = GetNode()->Get<Body>();
    return _body;
}

void BodyAnimator::OnCreate()
{
    const Ref<Body> own = body();
    if (!own)
        return;
    own->mOnMoveDown.Add(this, &BodyAnimator::OnMoveDown);
    own->mOnMoveUp.Add(this, &BodyAnimator::OnMoveUp);
    own->mOnMoveHold.Add(this, &BodyAnimator::OnMoveHold);
    // These two hold a single handler, so assigning replaces whatever was there, unlike the events
    // above, which add one.
    own->OnStateChange = {this, &BodyAnimator::OnStateChange};
    own->MOnSetFaceRight = {this, &BodyAnimator::SetFlipX};
    if (const Ref<Character> character = own->character())
        character->uOnGetDamage.Add(this, &BodyAnimator::OnGetAttack);
}

void BodyAnimator::OnDisable()
{
    if (!std::exchange(changingColor, false))
        return;
    // A routine left running would later wipe a tint begun after the body is switched on again.
    tintReset.Stop();
    WriteTint(Color::white, Color::black);
}

void BodyAnimator::OnDestroy()
{
    const Ref<Body> own = body();
    if (!own)
        return;
    own->mOnMoveDown.RemoveAll(this);
    own->mOnMoveUp.RemoveAll(this);
    own->mOnMoveHold.RemoveAll(this);
    // Another object may have put its own handler here since `OnCreate`, so it is cleared only
    // while it still belongs to this animator.
    if (own->OnStateChange.GetOwner() == Owner(this))
        own->OnStateChange = nullptr;
    if (own->MOnSetFaceRight.GetOwner() == Owner(this))
        own->MOnSetFaceRight = nullptr;
    if (const Ref<Character> character = own->character())
        character->uOnGetDamage.RemoveAll(this);
}

void BodyAnimator::PlayLoop(const std::string& name)
{
    float ignored = 0;
    // Replay is on, so a loop already running starts again from its beginning.
    PlayAnim(name, true, ignored, 1, true, NoInterval, nullptr, 0, false);
}

void BodyAnimator::OnMoveDown(Vector3)
{
    PlayLoop(RunAnimStr());
}

void BodyAnimator::OnMoveUp()
{
    PlayLoop(IdleAnimStr());
}

void BodyAnimator::OnStateChange(HeroState last, HeroState current)
{
    if (current == HeroState::Idle && last != HeroState::Idle)
        PlayLoop(IdleAnimStr());
}

void BodyAnimator::SetFlipX(bool isRight)
{
    if (!anim)
        return;
    const Ref<Node> skeleton = anim->GetNode();
    Vector3 scale = skeleton->LocalScale();
    // A positive x scale shows the skeleton facing left. Taking the absolute value first makes
    // repeated calls harmless: -0.5 turned right stays -0.5, and turned left becomes 0.5.
    scale.x = isRight ? -std::abs(scale.x) : std::abs(scale.x);
    skeleton->SetLocalScale(scale);
}

void BodyAnimator::OnGetAttack(const std::shared_ptr<AttackDamageMessage>&, Ref<Body>)
{
    // With `stopNow` false, hits that land during a flash neither restart nor lengthen it.
    ChangeColor(HitTint, false, HitTintTime, true);
}

void BodyAnimator::ChangeColor(Color color, bool stopNow, float time, bool isColorOrDark)
{
    if (changingColor) {
        if (!stopNow)
            return;
        // The old routine has to stop first, or it would end the new tint early. Both colours are
        // reset because the old tint may sit in the one that the new tint does not write.
        tintReset.Stop();
        WriteTint(Color::white, Color::black);
        changingColor = false;
    }
    if (anim && anim->skeletonAnim) {
        if (isColorOrDark)
            anim->skeletonAnim->color = color;
        else
            anim->skeletonAnim->dark = color;
    }
    // Set even when there is no skeleton to tint; `ResetTint` clears it after `time` all the same.
    changingColor = true;
    tintReset = StartRoutine(ResetTint(time));
}

void BodyAnimator::WriteTint(Color color, Color dark)
{
    if (anim && anim->skeletonAnim) {
        anim->skeletonAnim->color = color;
        anim->skeletonAnim->dark = dark;
    }
}

Routine BodyAnimator::ResetTint(float time)
{
    co_await WaitSeconds(time);
    WriteTint(Color::white, Color::black);
    changingColor = false;
}

std::shared_ptr<engine::TrackEntry> BodyAnimator::PlayAnim(const std::string& animStr, bool loop, float& animLifeTime,
                                                           float timeScale, bool isTheSameRePlay, float playInterval,
                                                           std::shared_ptr<AnimEventData> tempEventData, int trackIndex,
                                                           bool unscaledTime)
{
    animLifeTime = 0;
    if (animStr.empty())
        return nullptr;
    if (animStr == currentAnimStr && !isTheSameRePlay)
        return nullptr;
    lastLoop = loop;
    // Recorded before the activity check, so a request on an inactive skeleton still becomes the
    // current name, and asking for it again needs `isTheSameRePlay`.
    currentAnimStr = animStr;
    if (!anim || !anim->GetNode()->IsActive())
        return nullptr;
    // Standing events for this name are dropped at each play, so they have to be added after this
    // call.
    anim->ClearAnimEvent(animStr);
    std::shared_ptr<engine::TrackEntry> entry = anim->PlayAnim(animStr, loop, animLifeTime, timeScale, playInterval,
                                                               std::move(tempEventData), trackIndex, unscaledTime);
    // Listeners also hear of a play that failed, with an empty entry. They run before `anim` is
    // used again, hence the second check of it.
    OnPlayAnim(this, animStr, entry);
    if (anim && anim->skeletonAnim)
        anim->skeletonAnim->loop = loop;
    lastAnimTrackEntry = entry;
    return entry;
}

void BodyAnimator::ClearTracks()
{
    if (anim)
        anim->ClearTracks();
}

} // namespace ringpath::game
