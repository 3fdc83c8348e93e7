/*
 * Shows the current lap, the progress through the map and a play or pause button, and hides while
 * the player is in a block. Icon, bar and text are read afresh from the game context on each
 * update, so the panel keeps no copy of the map's state. Block events and clicks are handled
 * through subscriptions that run from OnCreate to OnDestroy.
 */
#include "game/exploration/screens/MapPanel.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/config/MapConfig.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/preview/MapPreviewGenerator.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {

RINGPATH_REGISTER(MapPanel)

namespace {

std::string StageName(MapRegionStage stage)
{
    switch (stage) {
    case MapRegionStage::Entrance: return "入口阶段";
    case MapRegionStage::Shallow: return "浅层阶段";
    case MapRegionStage::Center: return "中心阶段";
    case MapRegionStage::Deep: return "深处阶段";
    }
    // Reached by a value outside the four stages; the floor text then has empty brackets.
    return {};
}

} // namespace

std::string MapPanel::FloorText(int depth)
{
    // Depth counts from 0 but the label from 1, so depth 0 reads "第1层". The stage is chosen from
    // the uncorrected depth.
    return Format("第{0}层 ({1})", depth + 1, StageName(MapPreviewGenerator::GetStage(depth)));
}

void MapPanel::OnCreate()
{
    // References assigned in the scene win; the searches below just fill gaps.
    if (!button)
        button = GetNode()->Get<Button>();
    // Inactive children are included so that an icon hidden at creation is still found.
    if (!iconImage)
        iconImage = GetNode()->GetInChildren<Image>(Search::IncludeInactive);
    if (!root)
        root = GetNode();
    if (button) {
        button->GetNode()->SetName(PlayButtonName);
        button->onClick.Add(this, &MapPanel::OnClick);
    }
    MapContent& map = GameContent::mapContent();
    // Hiding root does not end these subscriptions, which is what lets OnLeaveBlock show it again.
    map.UOnEnterBlock.Add(this, &MapPanel::OnEnterBlock);
    map.UOnLeaveBlock.Add(this, &MapPanel::OnLeaveBlock);
}

void MapPanel::OnStart()
{
    UpdateIcon();
    UpdateLevelText();
}

void MapPanel::OnUpdate()
{
    UpdateIcon();
    UpdateBar();
    UpdateLevelText();
}

void MapPanel::OnDestroy()
{
    if (button)
        button->onClick.Remove(this, &MapPanel::OnClick);
    MapContent& map = GameContent::mapContent();
    map.UOnEnterBlock.Remove(this, &MapPanel::OnEnterBlock);
    map.UOnLeaveBlock.Remove(this, &MapPanel::OnLeaveBlock);
}

void MapPanel::OnClick()
{
    const Ref<GameProgress> progress = GameContent::Context().gameProgress;
    if (!progress)
        return;
    progress->TogglePauseWithUI();
    // Redraws at once instead of waiting for the next update.
    UpdateIcon();
}

void MapPanel::OnEnterBlock(GameContext& /*context*/, Ref<MapBlock> /*block*/)
{
    if (root)
        root->SetActive(false);
}

void MapPanel::OnLeaveBlock(GameContext& /*context*/, Ref<MapBlock> /*block*/)
{
    if (root)
        root->SetActive(true);
}

void MapPanel::UpdateIcon()
{
    if (!iconImage)
        return;
    const Ref<GameProgress> progress = GameContent::Context().gameProgress;
    // A missing progress or loop counts as not running, so the play icon shows.
    const bool running = progress && progress->loop && !progress->loop->IsPaused();
    // The icon names what a click will do, not the current state: pause while running, play while
    // paused. An unassigned sprite leaves the image as it is.
    if (const OptionalRef<Sprite>& icon = running ? pauseIcon : playIcon)
        iconImage->SetSprite(icon);
}

void MapPanel::UpdateBar()
{
    const Ref<MapController> map = GameContent::Context().mapCtrl;
    // The maxDepth check prevents a division by zero, and the casts prevent integer division: lap
    // depth 3 of 12 gives 0.25, not 0. Setting the value without notifying keeps these per-update
    // writes from reaching the slider's listeners.
    if (mapProgressSlider && map && map->mapConfig && map->mapConfig->maxDepth > 0)
        mapProgressSlider->SetValueWithoutNotify(static_cast<float>(map->currentLoopDepth) /
                                                 static_cast<float>(map->mapConfig->maxDepth));
}

void MapPanel::UpdateLevelText()
{
    const Ref<MapController> map = GameContent::Context().mapCtrl;
    // Without a map the last text stays.
    if (levelText && map)
        levelText->SetText(FloorText(map->currentLoopDepth));
}

} // namespace ringpath::game
