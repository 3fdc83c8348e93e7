#pragma once

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace ringpath::game {

enum class QuestState { Locked, Available, InProgress, Completed, Claimed };

/// One quest that the slot has taken on.
struct QuestRuntime {
    std::string questId;
};

/// The quests of the current slot and their objectives. It lives for the whole process. A save module of the slot.
/// TODO(#13): the system itself; until then it is absent, and creating it makes nothing.
class QuestSystem {
public:
    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
    /// The process's quest system, or none while it does not exist.
    static QuestSystem* Instance() { return nullptr; }

    const std::vector<QuestRuntime>& GetActiveQuests() const { return activeQuests; }
    QuestState GetState(const std::string& /*questId*/) const { return QuestState::Locked; }

    /// A quest's objectives are all met; its reward waits to be claimed.
    Event<const std::string&> OnQuestCompleted;
    Event<const std::string&> OnQuestClaimed;

private:
    std::vector<QuestRuntime> activeQuests;
};

} // namespace ringpath::game
