#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace ringpath::engine {
class Label;
}

namespace ringpath::game {

/// Types a text into a label one character at a time, in real time, as the story's screens do: a key click for each
/// character that is neither white space nor punctuation, then the pause that `delay` gives for that character.
/// Stopping the routine that awaits it stops the typing where it stands.
Routine TypeOut(OptionalRef<Label> label, std::string text, std::function<float(char32_t)> delay);

} // namespace ringpath::game
