#pragma once

#include "game/base/build/BuildScreensFixture.h"
#include "game/story/letters/LetterSystem.h"
#include "game/story/quests/QuestSystem.h"

namespace ringpath::game {

/// The old wolf's letter carries two wood and a stone; the worry carries nothing; the wolf of the woods has a letter
/// of its own.
inline constexpr std::string_view LetterTable = "letterId,title,sender,content,rewards\n"
                                                "letter_老狼,第一封,老狼,你好。\\n再见,\"木材:2,石头:1\"\n"
                                                "letter_grandpa_worry,担心,羊爷爷,小心些，别走远。,\n"
                                                "letter_FixWolf,战书,林中狼,来吧！,\"木材:1\"\n"
                                                "letter_最后的信,最后,老狼,走好。,\n";

/// The real base with the building table of `BuildScreensFixture`, the letter table above, the quest system and the
/// letter system.
class LetterFixture : public BuildScreensFixture {
protected:
    void SetUp() override
    {
        BuildScreensFixture::SetUp();
        QuestSystem::AutoCreate();
        LetterSystem::AutoCreate();
        Step();
        letters = LetterSystem::Instance();
        ASSERT_TRUE(letters);
    }

    void LayContent() override { AddContent("configData/LetterConfig.csv", LetterTable); }

    /// The floating messages shown from now on, in their order.
    void ListenForMessages()
    {
        Log::OnLine().Add(Callback<void(const LogLine&)>::Unowned([this](const LogLine& line) {
            constexpr std::string_view prefix = "[PopMsgPanel] ShowMsg: ";
            if (line.text.starts_with(prefix))
                messages.emplace_back(line.text.substr(prefix.size()));
        }));
    }

    LetterSystem* letters = nullptr;
    std::vector<std::string> messages;
};

} // namespace ringpath::game
