/*
 * Connects a button's click to its instruction list.
 */
#include "framework/instruction/ButtonInstructions.h"

namespace ringpath::framework {

RINGPATH_REGISTER(ButtonInstructions)

void ButtonInstructions::OnStart()
{
    Button::OnStart();
    // Must be filled before a click arrives, as `RunInstructions` dereferences it unchecked.
    m_Args.emplace(Ref<Node>(GetNode()));
    onClick.Add(this, &ButtonInstructions::RunInstructions);
}

void ButtonInstructions::RunInstructions()
{
    m_Instructions->Run(*m_Args);
}

} // namespace ringpath::framework
