#pragma once

#include "engine/core/Namespace.h"

#include <optional>
#include <string_view>

namespace ringpath::engine {

// clang-format off
/// The keys that the game can tell apart. The digits are those of the main row; `Enter`, `Shift`, `Control` and `Alt`
/// each stand for both keys of that name.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Enter, Tab, Space, Backspace, Delete, Insert, Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Minus, Equals, Slash, KeypadMinus, KeypadPlus, Shift, Control, Alt
};
// clang-format on
constexpr int keyCount = static_cast<int>(Key::Alt) + 1;

/// As in the enum, but a digit's name is the digit alone.
std::string_view KeyName(Key key);
/// Takes a key's name in any case.
std::optional<Key> ParseKey(std::string_view name);

} // namespace ringpath::engine
