/*
 * Strokes and composition are dropped whenever the holder changes, so no field reads what was
 * typed into another.
 */
#include "engine/input/TextInput.h"

namespace ringpath::engine {

void TextInput::Focus(Owner field)
{
    TextInput& input = Get();
    if (std::exchange(input.focus, field) == field)
        return;
    input.strokes.clear();
    input.composition.clear();
}

void TextInput::Release(Owner field)
{
    if (Get().focus == field)
        Focus(nullptr);
}

} // namespace ringpath::engine
