#pragma once

#include "engine/core/Callback.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::engine {
class Button;
}

namespace ringpath::framework {
template <class T>
class SelfGrowthPrefab;
}

namespace ringpath::game {

class QuestItemUI;

/// The quest list: a row for every active main quest, then at most three others with the completed ones first. It
/// rebuilds itself while open whenever a quest starts, advances, completes or is claimed. Rewards are claimed only in
/// the base. The tutorial opens it to the player; until then the heads-up buttons that open it stay hidden.
class QuestCanvas : public BaseCanvas {
public:
    static constexpr int MaxSideQuestsToShow = 3;
    static constexpr std::string_view UnlockTutorial = "tutorial_9_first_build";

    /// Its copies are laid out beside it, in the order the list binds them.
    OptionalRef<QuestItemUI> rowPrefab;
    OptionalRef<Button> closeButton;
    /// Shown while no quest is listed.
    OptionalRef<Node> emptyHint;

    static void GetSingleton(Callback<void(Ref<QuestCanvas>)> callback);
    /// Opens the screen as a popup and fills it.
    static void Show();
    /// Whether the tutorial has opened the quest screen to the player.
    static bool IsUnlocked();

    void Refresh();
    /// The rows shown, in order.
    std::vector<Ref<QuestItemUI>> ShownRows() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnQuestChanged(const std::string& questId);
    void OnProgress(const std::string& questId, int objectiveIndex);

    std::shared_ptr<framework::SelfGrowthPrefab<QuestItemUI>> _questPool;
    bool _subscribed = false;

    RINGPATH_FIELDS(QuestCanvas, BaseCanvas, rowPrefab, closeButton, emptyHint)
};

} // namespace ringpath::game
