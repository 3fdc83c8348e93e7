#pragma once

#include "engine/scene/Component.h"
#include "framework/timing/Countdown.h"

namespace ringpath::framework {

/// Shakes its node's local position in the local x-y plane about where the node stood at its first frame. A shake's
/// width fades to nothing over its length of real time, while the offset swings to a new side `FPS` times a second of
/// game time. Between shakes the node is held at its rest position.
class ObjectShake : public Component {
public:
    /// Renews the shake from now; it never weakens a stronger shake that is still running.
    void Shake(float width, float timeLength);
    void Shake(float width, float timeLength, float fps);

    float FPS() const { return m_ShakeFPS; }
    void SetFPS(float value);
    /// What remains of the current shake's width.
    float ShakeWidth() const;
    bool s_IsInShakeState() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    float Progress() const;
    void ShakeStep();

    Vector3 m_Origin{0};
    float m_ShakeWidth = 0;
    float m_ShakeFPS = 60;
    float m_TimeLength = -1;
    float m_StartTime = -1;
    /// Over at the start, so a shake moves the node at once.
    Countdown m_CountDown{1.0f / 60, -1.0f / 30, false};
    Vector2 m_LastOffset{1, 0};

    RINGPATH_FIELDS(ObjectShake, Component, m_ShakeFPS)
};

} // namespace ringpath::framework
