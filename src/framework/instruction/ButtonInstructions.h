#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/instruction/Args.h"
#include "framework/instruction/InstructionList.h"

#include <optional>

namespace ringpath::framework {

/// A button that runs an instruction list on its own object when it is clicked. A click while the list still runs
/// starts nothing; the run is not awaited.
class ButtonInstructions : public engine::Button {
public:
    ButtonInstructions() : m_Instructions(std::make_shared<InstructionList<Args>>()) {}

    InstructionList<Args>& Instructions() { return *m_Instructions; }

protected:
    void OnStart() override;

private:
    void RunInstructions();

    std::shared_ptr<InstructionList<Args>> m_Instructions;
    /// Made at the first frame: `Self` and `Target` are the button's own object.
    std::optional<Args> m_Args;

    RINGPATH_FIELDS(ButtonInstructions, Button)
};

} // namespace ringpath::framework
