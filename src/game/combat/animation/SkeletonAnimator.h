#pragma once

#include "framework/component/QorBehaviour.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ringpath::engine {
class SkeletonAnimation;
class TrackEntry;
} // namespace ringpath::engine

namespace ringpath::game {

class AnimEventData;

/// Plays a body's animations on its skeleton: sets a named clip on a track at a speed fitted to how often it must
/// repeat, and drives the callback records of what plays.
class SkeletonAnimator : public framework::QorBehaviour {
public:
    static constexpr float MaxAnimSpeed = 9999;

    /// None when the name is empty or the skeleton lacks it; `animLifeTime` is then 0, else one run at the final speed.
    virtual std::shared_ptr<engine::TrackEntry> PlayAnim(const std::string& animName, bool loop, float& animLifeTime,
                                                         float timeScale, float playInterval,
                                                         std::shared_ptr<AnimEventData> tempEventData, int trackIndex,
                                                         bool unscaledTime);
    /// Refuses 0 or less and above 9999 with an error.
    virtual void SetAnimSpeed(float timeScale);
    virtual float GetAnimSpeed() const;
    void AddAnimEvent(const std::string& animName, std::shared_ptr<AnimEventData> data);
    virtual void ClearAnimEvent(const std::string& animName);
    void ClearEvents();
    void ClearTracks();

    Ref<engine::SkeletonAnimation> skeletonAnim;
    std::map<std::string, std::vector<std::shared_ptr<AnimEventData>>> animFrames;
    std::shared_ptr<AnimEventData> tempEvents;
    std::string tempEventAnimName;
    std::shared_ptr<AnimEventData> delayTempEvents;
    std::string delayTempEventAnimName;
    int trackIndex = 0;
    std::string lastAnimName;
    std::shared_ptr<engine::TrackEntry> currentTrack;
    Event<const std::string&, const std::shared_ptr<engine::TrackEntry>&> OnPlayAnim;

protected:
    void OnCreate() override;
    /// After the skeleton has moved on this frame.
    void OnLateUpdate() override;

private:
    /// Speeds the clip up so that 110 % of it fits into the interval; returns the speed.
    float DisposeFastAnimRePlay(float playInterval, float animationEnd, float margin);

    RINGPATH_FIELDS(SkeletonAnimator, QorBehaviour)
};

} // namespace ringpath::game
