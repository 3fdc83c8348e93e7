#pragma once

namespace ringpath::game {

/// The tutorial that guides the player through the first steps, with highlights over the screens.
class TutorialSystem {
public:
    /// The process's tutorial system, or none when it does not exist. TODO(#13): the system; until then there is none.
    static TutorialSystem* Instance() { return nullptr; }

    /// While a tutorial runs, screens that finish opening wait for it to give them input.
    bool IsInTutorial() const { return false; }
};

} // namespace ringpath::game
