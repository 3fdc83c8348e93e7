#pragma once

#include "game/base/BaseFixture.h"
#include "game/story/quests/QuestSystem.h"

#include <string>
#include <vector>

namespace ringpath::game {

/// The real base with the quest system over a table of the test's own, and the floating messages it shows.
class QuestFixture : public BaseFixture {
protected:
    /// The three quest tables, each with its header row.
    void UseTables(std::string_view quests, std::string_view objectives, std::string_view rewards)
    {
        AddContent("ConfigData/QuestConfig.csv", quests);
        AddContent("ConfigData/QuestObjectiveConfig.csv", objectives);
        AddContent("ConfigData/QuestRewardConfig.csv", rewards);
        Log::OnLine().Add(Callback<void(const LogLine&)>::Unowned([this](const LogLine& line) {
            constexpr std::string_view shown = "[PopMsgPanel] ShowMsg: ";
            if (line.text.starts_with(shown))
                toasts.emplace_back(line.text.substr(shown.size()));
        }));
    }

    static QuestSystem& Quests() { return *QuestSystem::Instance(); }

    std::vector<std::string> toasts;
};

} // namespace ringpath::game
