#pragma once

#include "engine/async/Task.h"
#include "framework/component/QorBehaviour.h"
#include "game/exploration/map/MapTile.h"

#include <memory>

namespace ringpath::game {

class Hero;
class Loop;

/// Runs one expedition in the scene "Main": makes the hero's walk on the map's start cell and ticks it, lets the
/// player pause and resume it (Space, the map panel's button), hands each step's phases to the hero and the map,
/// shows the hero's inventory, starts the exploration tutorial, and ends the run by evacuation: a snapshot, then the
/// base. It registers itself as the context's `gameProgress`.
class GameProgress : public framework::QorBehaviour {
public:
    static constexpr const char* ExploreTutorialId = "tutorial_3_explore_map";

    /// Space and the play button: the walk's pause outside blocks, the battle's inside one.
    void TogglePauseWithUI();
    /// The hop, then the cell's block.
    Task EnterMapTile(MapTilePtr nextTile, Ref<Hero> hero);
    /// The hero's leave, then the blocks beside the cell and the cell's own block.
    Task LeaveMapTile(MapTilePtr currentTile, Ref<Hero> hero);
    /// Until the cell's block is done.
    Task WaitMapRunningComplete(MapTilePtr tile, Ref<Hero> hero);
    /// Ends the run: records the tower's floor, ends the walk, saves a snapshot and goes back to the base. Once per
    /// run; a later call does nothing.
    void Evacuate();
    /// The inventory screen with the hero's backpack, equipment and quickbar, or with none of them without a hero;
    /// opened as a full panel first when asked.
    static void ShowHeroInventory(Ref<Hero> hero, bool open);

    /// The current walk; none before creation has finished and after evacuation.
    std::shared_ptr<Loop> loop;

protected:
    /// After the map, block, body and player controllers.
    int ExecutionOrder() const override { return -48; }
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ShowInventoryOnCreate();
    void OnTutorialComplete(std::string tutorialId);
    Task StartExploreTutorial();

    bool _listensToTutorial = false;
    bool _evacuated = false;

    RINGPATH_FIELDS(GameProgress, QorBehaviour)
};

} // namespace ringpath::game
