/*
 * Shakes a node by writing its local position each frame, either a fading offset from the rest
 * position or that rest position itself. A call to shake only records width, length and start; the
 * frame update does the moving, and what is left of the width is worked out from the elapsed time.
 */
#include "framework/motion/ObjectShake.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "framework/geometry/VectorTool.h"

namespace ringpath::framework {

RINGPATH_REGISTER(ObjectShake)

void ObjectShake::Shake(float width, float timeLength)
{
    // Read before the three fields it derives from are overwritten. With width 2 half over, 1
    // remains, so a new shake of 0.5 starts at 1.
    const float remaining = ShakeWidth();
    m_TimeLength = timeLength;
    m_ShakeWidth = std::max(width, remaining);
    m_StartTime = Time::UnscaledNow();
}

void ObjectShake::Shake(float width, float timeLength, float fps)
{
    Shake(width, timeLength);
    SetFPS(fps);
}

void ObjectShake::SetFPS(float value)
{
    m_ShakeFPS = value;
    m_CountDown.SetInterval(1 / value);
}

float ObjectShake::Progress() const
{
    return (Time::UnscaledNow() - m_StartTime) / m_TimeLength;
}

float ObjectShake::ShakeWidth() const
{
    return m_ShakeWidth * (1 - Clamp01(Progress()));
}

bool ObjectShake::s_IsInShakeState() const
{
    return Time::UnscaledNow() - m_StartTime < m_TimeLength;
}

void ObjectShake::OnStart()
{
    m_Origin = GetNode()->LocalPosition();
    m_CountDown.SetInterval(1 / m_ShakeFPS);
}

void ObjectShake::OnUpdate()
{
    if (s_IsInShakeState())
        ShakeStep();
    else
        GetNode()->SetLocalPosition(m_Origin);
}

void ObjectShake::ShakeStep()
{
    if (!m_CountDown.IfCountdownOverThenFlush())
        return;
    // A quarter to three quarters of a turn, so that each offset lies on the far side of the rest position.
    const float angle = Rng::Range(1.5707964f, 4.712389f);
    const Vector2 turned = VectorTool::VectorClockwiseRotate(m_LastOffset, angle);
    const float length = glm::length(turned);
    // Back to unit length, so rounding cannot build up over many turns and the amplitude alone
    // sets the distance.
    m_LastOffset = length > 0.00001f ? turned / length : Vector2(0);
    // `OnUpdate` steps only while the elapsed time is below the length, so this needs no clamp:
    // width 2 at progress 0.25 gives 1.5.
    const float amplitude = m_ShakeWidth * (1 - Progress());
    GetNode()->SetLocalPosition(
        {m_Origin.x + m_LastOffset.x * amplitude, m_Origin.y + m_LastOffset.y * amplitude, m_Origin.z});
}

} // namespace ringpath::framework
