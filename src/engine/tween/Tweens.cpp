/*
 * Builds the kinds of tween from a few templates. A channel names a getter and setter of the node,
 * and a path function gives the vector for a start and a progress; `Straight`, `Turn` and `Wobble`
 * differ only in that function. Constructing the `Tween` hands it to the runner. The operations on
 * a target or an id collect the matching tweens first and then go through the list.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace ringpath::engine {
namespace {

/// One of a node's vectors. The methods are template arguments, so that a tween calls them directly.
template <Vector3 (Node::*get)() const, void (Node::*set)(Vector3)>
struct Channel {
    static Vector3 Get(const Node& node) { return (node.*get)(); }
    static void Set(Node& node, Vector3 value) { (node.*set)(value); }
};

using WorldPosition = Channel<&Node::Position, &Node::SetPosition>;
using LocalPosition = Channel<&Node::LocalPosition, &Node::SetLocalPosition>;
using LocalScale = Channel<&Node::LocalScale, &Node::SetLocalScale>;
using LocalEuler = Channel<&Node::LocalEuler, &Node::SetLocalEuler>;

/// Sets the channel to `path(start, progress)`.
template <class Channel, class Path>
class PathPlayback : public Playback {
public:
    PathPlayback(Ref<Node> node, float seconds, Path path) : Playback(node, seconds), node(node), path(std::move(path))
    {}

private:
    // Read here and not in the constructor, so that a delayed tween or a later step of a sequence
    // sets out from where the node is by then. The node is also the target, so `Seek` returns
    // before this when it is gone.
    void Begin() override { start = Channel::Get(*node); }
    void Show(float progress) override { Channel::Set(*node, path(start, progress)); }

    Ref<Node> node;
    Vector3 start;
    Path path;
};

template <class Channel, class Path>
Tween Along(Ref<Node> node, float seconds, Path path)
{
    return Tween(std::make_unique<PathPlayback<Channel, Path>>(node, seconds, std::move(path)));
}

template <class Channel>
Tween Straight(Ref<Node> node, Vector3 to, float seconds)
{
    // Returns `to` itself at 1, because the sum could miss it by a rounding error. A back ease
    // takes `t` past 1, and the line simply goes on.
    return Along<Channel>(node, seconds, [to](Vector3 from, float t) { return t == 1 ? to : from + (to - from) * t; });
}

/// Leaves the other axes to whoever else moves them.
template <class Channel>
Tween OneAxis(Ref<Node> node, int axis, float to, float seconds)
{
    const auto set = [node, axis](float value) {
        // Read again at each step, so that `LocalMoveX` and `LocalMoveY` can run on one node
        // together: each writes back what the other set last.
        Vector3 vector = Channel::Get(*node);
        vector[axis] = value;
        Channel::Set(*node, vector);
    };
    return Tweens::To(node, [node, axis] { return Channel::Get(*node)[axis]; }, set, to, seconds);
}

template <class Channel>
Tween Turn(Ref<Node> node, Vector3 to, float seconds)
{
    return Along<Channel>(node, seconds, [to](Vector3 from, float t) {
        // Brings the difference on each axis into -180 up to, but not including, 180. From 350 to
        // 10 it is 20, so the turn begins at -10, the same angle as 350, and ends at exactly 10.
        const Vector3 shorterWay = glm::mod(to - from + 180.0f, 360.0f) - 180.0f;
        return to - shorterWay * (1 - t);
    });
}

/// Visits offsets from the start, each `swing(i)` faded by how late it comes, and returns to the start.
template <class Channel, class Swing>
Tween Wobble(Ref<Node> node, float seconds, int vibrato, Swing swing)
{
    // `vibrato` counts swings per second: 10 over half a second makes 5. There are at least two,
    // one out and one back, and the upper limit bounds the list of offsets.
    const int swings = std::clamp(TruncateToInt(static_cast<float>(vibrato) * seconds), 2, 1000);
    // The first and last offsets stay zero, which is what brings the node back to its start.
    std::vector<Vector3> offsets(swings + 1);
    // With 5 swings the factors are 1, 0.8, 0.6 and 0.4.
    for (int i = 0; i < swings - 1; ++i)
        offsets[i + 1] = swing(i) * (1 - static_cast<float>(i) / static_cast<float>(swings));

    // Holds its own copy of the offsets, so that each loop repeats the same swings.
    const auto path = [offsets, swings](Vector3 start, float progress) {
        // Clamped because a caller may choose an ease that leaves the range from 0 to 1, which
        // would index outside the offsets.
        const float at = Clamp01(progress) * static_cast<float>(swings);
        // At progress 1 this keeps to the last leg, at its end. With 5 swings, progress 0.5 is
        // halfway along leg 2, which the ease turns into 0.75 of the way from offset 2 to offset
        // 3.
        const int leg = std::min(TruncateToInt(at), swings - 1);
        return start + glm::mix(offsets[leg], offsets[leg + 1], Evaluate(Ease::OutQuad, at - static_cast<float>(leg)));
    };
    // The legs are eased one by one; the default `OutQuad` on top would hurry the early swings.
    return Along<Channel>(node, seconds, path).SetEase(Ease::Linear);
}

template <class Channel>
Tween Punch(Ref<Node> node, Vector3 punch, float seconds, int vibrato, float elasticity)
{
    // Even swings take the full punch and odd ones the opposite, scaled by `elasticity`: at 0 the
    // node only returns to its start between punches, at 1 it swings equally far both ways.
    return Wobble<Channel>(node, seconds, vibrato,
                           [&](int i) { return i % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

template <class Channel>
Tween Shake(Ref<Node> node, Vector3 strength, float seconds, int vibrato, float randomness)
{
    // Evenly spread from -degrees to +degrees.
    const auto upTo = [](float degrees) { return degrees * static_cast<float>(2 * Rng::Cosmetic().NextDouble() - 1); };
    float heading = upTo(180);
    return Wobble<Channel>(node, seconds, vibrato, [&](int i) {
        // Half a turn and a random deviation, so each swing roughly opposes the last; with a
        // `randomness` of 0 they all lie on one line. `heading` carries over from call to call, so
        // this relies on `Wobble` asking for the swings in order.
        heading += 180 + upTo(randomness);
        const float radians = glm::radians(heading);
        // z alternates, so that a shake about that axis alone goes to and fro too.
        return strength * Vector3(std::cos(radians), std::sin(radians), i % 2 == 0 ? 1 : -1);
    });
}

// Shows nothing, but takes its time and runs its callbacks, which is how a sequence gets its
// intervals and callbacks.
class PausePlayback : public Playback {
public:
    using Playback::Playback;

private:
    void Show(float) override {}
};

void ForEach(const std::vector<Ref<Playback>>& playbacks, void (Playback::*operation)())
{
    // An operation can run callbacks that end tweens further down the list, so each reference is
    // tested just before its use.
    for (Ref<Playback> playback : playbacks)
        if (playback)
            (*playback.*operation)();
}

} // namespace

Tween Tweens::Move(Ref<Node> node, Vector3 to, float seconds)
{
    return Straight<WorldPosition>(node, to, seconds);
}

Tween Tweens::LocalMove(Ref<Node> node, Vector3 to, float seconds)
{
    return Straight<LocalPosition>(node, to, seconds);
}

Tween Tweens::LocalMoveX(Ref<Node> node, float to, float seconds)
{
    return OneAxis<LocalPosition>(node, 0, to, seconds);
}

Tween Tweens::LocalMoveY(Ref<Node> node, float to, float seconds)
{
    return OneAxis<LocalPosition>(node, 1, to, seconds);
}

Tween Tweens::Scale(Ref<Node> node, Vector3 to, float seconds)
{
    return Straight<LocalScale>(node, to, seconds);
}

Tween Tweens::ScaleY(Ref<Node> node, float to, float seconds)
{
    return OneAxis<LocalScale>(node, 1, to, seconds);
}

Tween Tweens::LocalRotate(Ref<Node> node, Vector3 to, float seconds)
{
    return Turn<LocalEuler>(node, to, seconds);
}

Tween Tweens::Jump(Ref<Node> node, Vector3 to, float height, int hops, float seconds)
{
    const auto path = [=](Vector3 from, float t) {
        // The fraction of the current hop. The parabola is 0 at both its ends and `height` in the
        // middle: with 2 hops, t = 0.25 is the top of the first. At t = 1 the fraction is 0, so
        // the node lands on `to`.
        const float hop = glm::fract(t * static_cast<float>(hops));
        return glm::mix(from, to, t) + Vector3(0, 4 * height * hop * (1 - hop), 0);
    };
    return Along<WorldPosition>(node, seconds, path).SetEase(Ease::Linear);
}

Tween Tweens::PunchScale(Ref<Node> node, Vector3 punch, float seconds, int vibrato, float elasticity)
{
    return Punch<LocalScale>(node, punch, seconds, vibrato, elasticity);
}

Tween Tweens::PunchRotation(Ref<Node> node, Vector3 punch, float seconds, int vibrato, float elasticity)
{
    return Punch<LocalEuler>(node, punch, seconds, vibrato, elasticity);
}

Tween Tweens::ShakePosition(Ref<Node> node, Vector3 strength, float seconds, int vibrato, float randomness)
{
    return Shake<LocalPosition>(node, strength, seconds, vibrato, randomness);
}

Tween Tweens::ShakeRotation(Ref<Node> node, Vector3 strength, float seconds, int vibrato, float randomness)
{
    return Shake<LocalEuler>(node, strength, seconds, vibrato, randomness);
}

Tween Tweens::Pause(Owner target, float seconds)
{
    return Tween(std::make_unique<PausePlayback>(target, seconds));
}

bool Tweens::IsTweening(Owner target)
{
    // Steps of a sequence are not in the runner's list, so only the sequence's own target counts.
    return !Store::Get<TweenRunner>().WithTarget(target).empty();
}

void Tweens::Kill(Owner target)
{
    ForEach(Store::Get<TweenRunner>().WithTarget(target), &Playback::Kill);
}

void Tweens::Complete(Owner target)
{
    ForEach(Store::Get<TweenRunner>().WithTarget(target), &Playback::Complete);
}

void Tweens::KillById(std::string_view id)
{
    ForEach(Store::Get<TweenRunner>().WithId(id), &Playback::Kill);
}

} // namespace ringpath::engine
