#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

#include <concepts>
#include <span>
#include <vector>

namespace ringpath::framework {

namespace detail {
[[noreturn]] void ThrowSliceOutside(std::string_view what, int startIndex, int length, int sourceLength);
} // namespace detail

/// Setters that give back what they set, so that they chain, and slices of arrays.
class Functional {
public:
    /// Runs the callback first when the flag is true.
    template <std::invocable Callback>
    static bool TrueContinue(bool sender, Callback&& callBack)
    {
        if (sender)
            callBack();
        return sender;
    }

    template <std::invocable Callback>
    static bool FalseContinue(bool sender, Callback&& callBack)
    {
        if (!sender)
            callBack();
        return sender;
    }

    // Each gives back the sender.
    static Node& SetPosition(Node& sender, Vector3 position) { return (sender.SetPosition(position), sender); }
    static Node& SetLocalPosition(Node& sender, Vector3 position)
    {
        return (sender.SetLocalPosition(position), sender);
    }
    static Node& SetLocalScale(Node& sender, Vector3 scale) { return (sender.SetLocalScale(scale), sender); }
    static Graphic& SetColor(Graphic& sender, Color color) { return (sender.SetColor(color), sender); }
    /// Keeps the colour's other channels.
    static Graphic& SetAlpha(Graphic& sender, float alpha) { return (sender.SetAlpha(alpha), sender); }
    /// A copy at the top of the scene, at that position and turned by those Euler angles in degrees.
    static Ref<Node> Instantiate(Ref<Node> original, Vector3 position, Vector3 rotation);
    /// At the end of the frame.
    static Ref<Node> Destroy(Ref<Node> sender);

    /// `length` elements from `startIndex`; reaching outside the source is an `Error`.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& source, int startIndex, int length)
    {
        const int sourceLength = static_cast<int>(source.size());
        if (startIndex < 0 || length < 0 || startIndex > sourceLength || length > sourceLength - startIndex)
            detail::ThrowSliceOutside("a slice", startIndex, length, sourceLength);
        return {source.begin() + startIndex, source.begin() + startIndex + length};
    }

    /// The elements at those positions, in that order and as often as they are named.
    template <class T>
    static std::vector<T> SubArrayWithIndexs(const std::vector<T>& source, std::span<const int> indexs)
    {
        std::vector<T> picked;
        for (const int index : indexs) {
            if (index < 0 || index >= std::ssize(source))
                detail::ThrowSliceOutside("a pick", index, 1, static_cast<int>(source.size()));
            picked.push_back(source[index]);
        }
        return picked;
    }

    /// The segment of `length` from `startIndex` played back and forth `times` more: A B C D E with the segment
    /// B C D once gives A B C D C B C D E. The segment is at least two long and lies within the source.
    template <class T>
    static std::vector<T> PingPongArray(const std::vector<T>& source, int startIndex, int length, int times)
    {
        const int sourceLength = static_cast<int>(source.size());
        if (startIndex < 0 || length < 2 || startIndex > sourceLength - length || times < 0)
            detail::ThrowSliceOutside("a back and forth segment", startIndex, length, sourceLength);
        const int last = startIndex + length - 1;
        std::vector<T> played(source.begin(), source.begin() + last + 1);
        for (int time = 0; time < times; ++time) {
            played.insert(played.end(), source.rbegin() + (sourceLength - last), source.rend() - startIndex);
            played.insert(played.end(), source.begin() + startIndex + 1, source.begin() + last + 1);
        }
        played.insert(played.end(), source.begin() + last + 1, source.end());
        return played;
    }
};

} // namespace ringpath::framework
