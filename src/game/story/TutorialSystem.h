#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace ringpath::game {

/// The tutorial's steps and how far the player has come, with highlights over the screens. It lives for the whole
/// process. A save module of the slot.
/// TODO(#13): the system itself; until then it is absent, and creating it makes nothing.
class TutorialSystem {
public:
    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
    /// The process's tutorial system, or none while it does not exist.
    static TutorialSystem* Instance() { return nullptr; }

    /// While a tutorial runs, screens that finish opening wait for it to give them input.
    bool IsInTutorial() const { return false; }
    /// Starts the lesson of the first evacuation when it is due, and says whether it did.
    bool TryStartFirstEvacTutorial() { return false; }
    /// Starts the lesson of the sub-map entry when it is due, and says whether it did.
    bool TryStartSubMapEntryTutorial() { return false; }
    bool IsCompleted(std::string_view /*tutorialId*/) const { return false; }
    /// Starts the tutorial unless it is completed, another one runs or the id is unknown; says whether it did.
    bool TryStartTutorial(std::string_view /*tutorialId*/) { return false; }
    /// The campfire's lesson: started when its screen opens, it keeps the screen open until its close step, and the
    /// quickbar's lesson follows the closing.
    bool TryStartCampfireTutorial() { return false; }
    bool IsInCampfireTutorial() const { return false; }
    bool IsCampfireTutorialAtCloseStep() const { return false; }
    bool TryStartCampfireQuickbarTutorial() { return false; }
    /// The same for the workbench "工作台", followed by the backpack's lesson.
    bool TryStartWorkbenchTutorial() { return false; }
    bool IsInWorkbenchTutorial() const { return false; }
    bool IsWorkbenchTutorialAtCloseStep() const { return false; }
    bool TryStartWorkbenchBackpackTutorial() { return false; }
    /// Starts the introduction of the quests when it is due, and says whether it did.
    bool TryStartQuestIntroTutorial() { return false; }
    /// A named control of a screen was pressed.
    void NotifyUIClick(std::string_view /*name*/) {}

    /// With the id of the tutorial that completed.
    Event<std::string> OnTutorialComplete;
};

} // namespace ringpath::game
