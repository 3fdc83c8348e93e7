#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace ringpath::engine {
class Button;
} // namespace ringpath::engine

namespace ringpath::game {

class GameContext;
class SpeedButton;

/// The expedition scene's heads-up controls above the inventory screen: the quest button with its dot for a quest to
/// claim, the backpack button, and the battle and walk speed buttons, of which at most one shows, and only once
/// rewarded ads unlocked it. It belongs to the scene, not to the screen stack.
class MainCanvas : public Component {
public:
    OptionalRef<Button> questButton;
    OptionalRef<Button> backpackButton;
    OptionalRef<Node> questCompleteIndicator;
    OptionalRef<SpeedButton> battleSpeedButton;
    OptionalRef<SpeedButton> exploreSpeedButton;

    void UpdateQuestButton();
    void UpdateQuestCompleteIndicator();
    static bool HasCompletedQuest();
    void UpdateSpeedButtons();
    void OnQuestButtonClick();
    void OnBackpackButtonClick();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnQuestChanged(const std::string& questId);
    void OnBattleStart(GameContext& context);
    void OnBattleEnd(GameContext& context);

    bool listening = false;

    RINGPATH_FIELDS(MainCanvas, Component, questButton, backpackButton, questCompleteIndicator, battleSpeedButton,
                    exploreSpeedButton, OnQuestButtonClick, OnBackpackButtonClick)
};

} // namespace ringpath::game
