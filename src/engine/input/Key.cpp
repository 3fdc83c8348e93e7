/*
 * Translates between keys and names through one table, indexed by the enum's value. The table must
 * therefore follow the enum's order; the assert compares only the counts, so two swapped names
 * would pass it.
 */
#include "engine/input/Key.h"

#include "engine/core/Text.h"

namespace ringpath::engine {
namespace {

// Too many for RINGPATH_ENUM.
// clang-format off
constexpr std::string_view names[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Enter", "Tab", "Space", "Backspace", "Delete", "Insert",
    "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown",
    "Minus", "Equals", "Slash", "KeypadMinus", "KeypadPlus", "Shift", "Control", "Alt"
};
// clang-format on
static_assert(std::size(names) == keyCount);

} // namespace

std::string_view KeyName(Key key)
{
    return names[static_cast<int>(key)];
}

std::optional<Key> ParseKey(std::string_view name)
{
    // "escape" and "ESCAPE" both give `Key::Escape`, but "Digit1" gives nothing, since the table
    // calls that key "1".
    for (int i = 0; i < keyCount; ++i)
        if (Text::EqualsIgnoreCase(names[i], name))
            return static_cast<Key>(i);
    return std::nullopt;
}

} // namespace ringpath::engine
