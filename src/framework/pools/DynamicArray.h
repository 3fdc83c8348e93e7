#pragma once

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "framework/containers/ContainerErrors.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace ringpath::framework {

/// A fixed number of slots. Free slots are handed out from a stack, so a new array fills from its last slot down and
/// the slot freed last is used next; a random used slot can be taken out.
template <class T>
class DynamicArray {
public:
    /// A negative length is an `Error`.
    explicit DynamicArray(int length)
        : m_Length(RequireLength(length)), m_EmptyCount(length), m_Array(Size()), m_EmptyIndex(Size())
    {
        std::iota(m_EmptyIndex.begin(), m_EmptyIndex.end(), 0);
    }

    int Length() const { return m_Length; }
    int EmptyCount() const { return m_EmptyCount; }
    bool IsEmpty() const { return m_EmptyCount == m_Length; }
    const std::vector<T>& Array() const { return m_Array; }
    /// A permutation of the slots: the free ones first, as a stack whose top is at `EmptyCount()` - 1, then the used.
    const std::vector<int>& EmptyIndex() const { return m_EmptyIndex; }

    /// Of a slot used or not. A slot outside 0 .. `Length()` - 1 is an `Error`.
    const T& Get(int index) const
    {
        if (index < 0 || index >= m_Length)
            detail::ThrowPositionOutside(index, m_Length);
        return m_Array[static_cast<std::size_t>(index)];
    }
    const T& operator[](int index) const { return Get(index); }

    /// The used slots, in the order in which `EmptyIndex()` holds them. It is built anew after a change.
    const std::vector<int>& UsedIndex()
    {
        if (s_IsUsedIndexNeedFlush) {
            m_UsedIndex.assign(m_EmptyIndex.begin() + m_EmptyCount, m_EmptyIndex.end());
            s_IsUsedIndexNeedFlush = false;
        }
        return m_UsedIndex;
    }

    /// The slot it took, or -1 when none was free.
    int Add(T unit)
    {
        if (m_EmptyCount == 0)
            return -1;
        --m_EmptyCount;
        const int slot = m_EmptyIndex[static_cast<std::size_t>(m_EmptyCount)];
        m_Array[static_cast<std::size_t>(slot)] = std::move(unit);
        s_IsUsedIndexNeedFlush = true;
        return slot;
    }

    /// Frees a used slot, which the next `Add` takes. A free slot is an `Error`.
    void Remove(int index)
    {
        const auto used = m_EmptyIndex.begin() + m_EmptyCount;
        const auto place = std::find(used, m_EmptyIndex.end(), index);
        if (place == m_EmptyIndex.end())
            detail::ThrowPositionOutside(index, m_Length);
        m_Array[static_cast<std::size_t>(index)] = T{};
        std::iter_swap(place, used);
        s_IsUsedIndexNeedFlush = true;
        ++m_EmptyCount;
    }

    /// The content of a used slot drawn with the rules' chance, which is freed; T's default when none is used.
    T PopRandomUnit()
    {
        if (IsEmpty())
            return T{};
        const int slot = UsedIndex()[static_cast<std::size_t>(Rng::Range(0, m_Length - m_EmptyCount))];
        T unit = std::move(m_Array[static_cast<std::size_t>(slot)]);
        Remove(slot);
        return unit;
    }

    void Clear()
    {
        m_Array.assign(Size(), T{});
        m_EmptyCount = m_Length;
        std::iota(m_EmptyIndex.begin(), m_EmptyIndex.end(), 0);
        s_IsUsedIndexNeedFlush = true;
    }

private:
    static int RequireLength(int length)
    {
        Require(length >= 0, "an array of slots cannot have a negative length");
        return length;
    }
    std::size_t Size() const { return static_cast<std::size_t>(m_Length); }

    int m_Length;
    int m_EmptyCount;
    std::vector<T> m_Array;
    std::vector<int> m_EmptyIndex;
    std::vector<int> m_UsedIndex;
    bool s_IsUsedIndexNeedFlush = true;
};

} // namespace ringpath::framework
