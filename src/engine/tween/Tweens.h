#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"

namespace ringpath::engine {

class Node;

/// Starts tweens, and reaches running ones. A tween's target is the node or object that it is given.
class Tweens {
public:
    static Tween Move(Ref<Node> node, Vector3 to, float seconds);
    static Tween LocalMove(Ref<Node> node, Vector3 to, float seconds);
    static Tween LocalMoveX(Ref<Node> node, float to, float seconds);
    static Tween LocalMoveY(Ref<Node> node, float to, float seconds);
    static Tween Scale(Ref<Node> node, Vector3 to, float seconds);
    static Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, Vector3(to), seconds); }
    static Tween ScaleY(Ref<Node> node, float to, float seconds);
    /// To these angles in degrees, each the shorter way round.
    static Tween LocalRotate(Ref<Node> node, Vector3 to, float seconds);
    /// In arcs of that height above the straight line, at an even pace.
    static Tween Jump(Ref<Node> node, Vector3 to, float height, int hops, float seconds);

    /// Swings out by `punch` and dies away to where it began, with `vibrato` swings a second. Those to the other side
    /// are `elasticity` times as wide.
    static Tween PunchScale(Ref<Node> node, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Ref<Node> node, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    /// Jolts to and fro `vibrato` times a second, each time up to `randomness` degrees off straight back, and dies away
    /// to where it began.
    static Tween ShakePosition(Ref<Node> node, Vector3 strength, float seconds, int vibrato = 10,
                               float randomness = 90);
    static Tween ShakeRotation(Ref<Node> node, Vector3 strength, float seconds, int vibrato = 10,
                               float randomness = 90);

    /// Any float, int, vector or colour: from what `get()` gives when the tween begins, through `set(value)`.
    template <std::invocable Get, class Set>
    static Tween To(Owner target, Get get, Set set, std::invoke_result_t<Get> to, float seconds)
    {
        return Tween(std::make_unique<ValuePlayback<Get, Set>>(target, std::move(get), std::move(set), to, seconds));
    }

    template <class T, std::invocable<T> Set>
    static Tween Value(Owner target, T from, std::type_identity_t<T> to, float seconds, Set set)
    {
        return To(target, [from] { return from; }, std::move(set), to, seconds);
    }

    /// Through a pair of methods, as in `Property(bar, &Image::FillAmount, &Image::SetFillAmount, 1, 0.2f)`.
    template <class T, class Get, class Set>
    static Tween Property(Ref<T> object, Get get, Set set, std::remove_cvref_t<std::invoke_result_t<Get, T&>> to,
                          float seconds)
    {
        return To(
            object, [object, get] { return std::invoke(get, *object); },
            [object, set](auto value) { std::invoke(set, *object, value); }, to, seconds);
    }

    template <class T>
    static Tween Tint(Ref<T> object, Color to, float seconds)
    {
        return Property(object, &T::GetColor, &T::SetColor, to, seconds);
    }

    /// The alpha of a group, or of anything with a colour.
    template <class T>
    static Tween Fade(Ref<T> object, float to, float seconds)
    {
        if constexpr (requires { object->SetAlpha(object->Alpha()); })
            return Property(object, &T::Alpha, &T::SetAlpha, to, seconds);
        else
            return To(
                object, [object] { return object->GetColor().a; },
                [object](float alpha) { object->SetColor(object->GetColor().WithAlpha(alpha)); }, to, seconds);
    }

    /// Only takes time.
    static Tween Pause(Owner target, float seconds);

    template <class Target>
    static Tween DelayedCall(Owner owner, float seconds, Target target)
    {
        return Pause(owner, seconds).OnComplete(owner, std::move(target));
    }

    static bool IsTweening(Owner target);
    static void Kill(Owner target);
    static void Complete(Owner target);
    static void KillById(std::string_view id);

private:
    template <class Get, class Set>
    class ValuePlayback : public Playback {
    public:
        using T = std::invoke_result_t<Get>;

        ValuePlayback(Owner target, Get get, Set set, T to, float seconds)
            : Playback(target, seconds), get(std::move(get)), set(std::move(set)), to(to)
        {}

    private:
        void Begin() override { from = get(); }

        void Show(float progress) override
        {
            if (progress == 1)
                set(to);
            else if constexpr (std::integral<T>)
                set(RoundToInt(std::lerp(static_cast<float>(from), static_cast<float>(to), progress)));
            else
                set(from + (to - from) * progress);
        }

        Get get;
        Set set;
        T from{};
        T to;
    };
};

} // namespace ringpath::engine
