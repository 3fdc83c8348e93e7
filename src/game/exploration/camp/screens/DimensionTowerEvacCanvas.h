#pragma once

#include "engine/core/Callback.h"
#include "game/exploration/tower/screens/TeamSlotItemUI.h"
#include "game/presentation/screens/BaseCanvas.h"

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

struct SaveSlotPreview;
struct TeamMemberData;

struct DimensionTowerEvacData {
    Action OnClose;
    Action OK;
    int currentFloor = 1;
};

/// The evacuation screen in the tower of dimensions: the floor, the tower record and the team. Leaving records the
/// floor; tower runs settle no exploration experience.
class DimensionTowerEvacCanvas : public BaseCanvas {
public:
    static void GetSingleton(Callback<void(Ref<DimensionTowerEvacCanvas>)> callback);
    /// Opens the screen as a full panel.
    static void Open(DimensionTowerEvacData data);

    void Show(DimensionTowerEvacData data);
    void RefreshFloorDisplay();
    void RefreshTeamMembers();
    static SaveSlotPreview CreatePreviewFromMember(const TeamMemberData& member);

    void 继续探索OnClick();
    void 撤离OnClick();
    void OnBackpackClick();
    void OnRepairClick();

    OptionalRef<Button> continueButton;
    OptionalRef<Button> evacButton;
    OptionalRef<Button> backpackButton;
    OptionalRef<Button> repairButton;
    OptionalRef<Label> currentFloorText;
    OptionalRef<Label> highestFloorText;
    OptionalRef<Node> slotListContainer;
    OptionalRef<TeamSlotItemUI> slotPrefab;

protected:
    void OnStart() override;

private:
    DimensionTowerEvacData _data;
    bool _hasLeft = false;
    TeamSlotCards _cards;

    RINGPATH_FIELDS(DimensionTowerEvacCanvas, BaseCanvas, continueButton, evacButton, backpackButton, repairButton,
                    currentFloorText, highestFloorText, slotListContainer, slotPrefab)
};

} // namespace ringpath::game
