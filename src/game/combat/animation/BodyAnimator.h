#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "framework/component/QorBehaviour.h"
#include "game/combat/HeroState.h"
#include "game/combat/messages/AttackDamageMessage.h"

#include <limits>
#include <memory>
#include <string>

namespace ringpath::engine {
class TrackEntry;
}

namespace ringpath::game {

class AnimEventData;
class Body;
class CharacterData;
class SkeletonAnimator;

/// Between a body and its skeleton: plays "run" and "idle" as the body moves and stops, mirrors the skeleton when the
/// body turns, tints it briefly when it is hit, and forwards the animations that skills ask for.
class BodyAnimator : public framework::QorBehaviour {
public:
    static constexpr float HitTintTime = 0.1f;
    static constexpr float NoInterval = std::numeric_limits<float>::max();

    const std::string& RunAnimStr() const;
    const std::string& IdleAnimStr() const;
    Ref<SkeletonAnimator> GetFaceAnim() const { return anim; }
    Ref<Body> body() const;

    virtual void SetData(const CharacterData&) {}
    virtual void OnMoveDown(Vector3 dir);
    virtual void OnMoveUp();
    virtual void OnMoveHold(Vector3) {}
    void OnStateChange(HeroState last, HeroState current);
    void SetFlipX(bool isRight);
    void OnGetAttack(const std::shared_ptr<AttackDamageMessage>& damageMessage, Ref<Body> self);
    /// A tint already showing ignores another unless `stopNow`; `isColorOrDark` picks "_Color" or "_Black".
    void ChangeColor(Color color, bool stopNow, float time, bool isColorOrDark);
    /// None for an empty name, for the running one again without `isTheSameRePlay`, or on an inactive skeleton.
    virtual std::shared_ptr<engine::TrackEntry> PlayAnim(const std::string& animStr, bool loop, float& animLifeTime,
                                                         float timeScale = 1, bool isTheSameRePlay = true,
                                                         float playInterval = NoInterval,
                                                         std::shared_ptr<AnimEventData> tempEventData = nullptr,
                                                         int trackIndex = 0, bool unscaledTime = false);
    void ClearTracks();

    OptionalRef<SkeletonAnimator> anim;
    bool changingColor = false;
    Event<Ref<BodyAnimator>, const std::string&, const std::shared_ptr<engine::TrackEntry>&> OnPlayAnim;
    std::string currentAnimStr;
    bool lastLoop = false;
    std::shared_ptr<engine::TrackEntry> lastAnimTrackEntry;

protected:
    void OnCreate() override;
    /// A flash that a switched-off body cannot finish ends at once, so that it comes back in its own colours.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayLoop(const std::string& name);
    void WriteTint(Color color, Color dark);
    Routine ResetTint(float time);

    mutable Ref<Body> _body;
    RoutineHandle tintReset;

    RINGPATH_FIELDS(BodyAnimator, QorBehaviour, anim)
};

} // namespace ringpath::game
