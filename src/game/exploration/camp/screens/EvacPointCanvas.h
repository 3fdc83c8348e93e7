#pragma once

#include "engine/core/Callback.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <string>

namespace ringpath::engine {
class Button;
class Image;
class Label;
class Slider;
} // namespace ringpath::engine

namespace ringpath::game {

/// What the evacuation point hands its screen. `OK` leaves the map; `OnClose` runs when the screen closes any
/// other way (on the last floor it evacuates too).
struct EvacCanvasData {
    Action OnClose;
    Action OK;
    bool isLastDepth = false;
    /// From 1.
    int currentFloor = 1;
    /// 0 when the map has none.
    int maxFloor = 0;
    bool isInfiniteMap = false;
    std::string mapName;
};

/// Common to both evacuation screens: a look into the backpack to throw things away, and the repair bench.
namespace evac {
/// The hero's backpack beside a throw-away container, whose content is gone once the screen closes.
void OpenThrowAwayBackpack();
void OpenRepairBench();
} // namespace evac

/// The screen of the evacuation point on ordinary and endless maps: the hero's level with the experience that leaving
/// settles, the floor, and the ways on: leave (after a short settle of the experience), continue, or in the village
/// chief's room explore on by itself to the next twentieth floor. While the settle plays nothing else answers, and
/// leaving happens exactly once.
class EvacPointCanvas : public BaseCanvas {
public:
    static constexpr const char* VillageChiefRoom = "石溪村长房间";
    static constexpr float SettleDuration = 0.8f;

    static void GetSingleton(Callback<void(Ref<EvacPointCanvas>)> callback);
    /// Opens the screen as a full panel.
    static void Open(EvacCanvasData data);

    void Show(EvacCanvasData data);

    void RefreshAutoExploreButton();
    void RefreshRepairButton();
    void RefreshExpDisplay();
    void RefreshFloorDisplay();
    /// The smallest multiple of 20 at or above the floor.
    static int GetNextAutoExploreTarget(int currentFloor);

    void 撤离OnClick();
    void 继续探索OnClick();
    void OnAutoExploreClick();
    void OnRepairClick();
    void OnBackpackClick();
    void OnTutorialComplete(std::string tutorialId);

    void PlayExpSettleAnimation(Action onComplete);
    void DoEvacuate();

    void Close(bool isManagerCommand) override;
    bool IgnoresEscape() const override { return _isSettlingExp; }

    bool IsSettlingExp() const { return _isSettlingExp; }
    const EvacCanvasData& Data() const { return data; }

    OptionalRef<Node> continueButton;
    OptionalRef<Button> backpackButton;
    OptionalRef<Node> autoExploreButton;
    OptionalRef<Label> autoExploreText;
    OptionalRef<Node> repairButton;
    OptionalRef<Image> expFillImage;
    OptionalRef<Label> pendingExpText;
    OptionalRef<Label> levelText;
    OptionalRef<Slider> floorSlider;
    OptionalRef<Label> floorText;

protected:
    void OnStart() override;

private:
    /// Runs `data.OnClose`, settling the pending experience first when that close evacuates from the last floor.
    void RunOnClose();
    bool ShowsVillageChiefExtras() const;
    void SetContinueInteractable(bool interactable);

    EvacCanvasData data;
    bool _isSettlingExp = false;

    RINGPATH_FIELDS(EvacPointCanvas, BaseCanvas, continueButton, backpackButton, autoExploreButton, autoExploreText,
                    repairButton, expFillImage, pendingExpText, levelText, floorSlider, floorText, 撤离OnClick,
                    继续探索OnClick, OnAutoExploreClick, OnRepairClick)
};

} // namespace ringpath::game
