#pragma once

#include "engine/core/Callback.h"
#include "game/config/MapConfig.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class ItemInstance;

/// What the sub-map entry hands its dialog.
struct SubMapEntryCanvasData {
    std::string mapName;
    int maxDepth = 0;
    Action OnClose;
    Action OnEnter;
    std::vector<TicketRequirement> tickets;
    bool isTutorialMode = false;
};

/// The dialog of a sub-map entry: the sub-map's name and floors, and a button that goes in when the hero carries a
/// usable ticket (and says which ticket it wears).
class SubMapEntryCanvas : public BaseCanvas {
public:
    static constexpr float TicketDurabilityCost = 10;

    Ref<Label> mapNameText;
    Ref<Label> depthText;
    Ref<Button> enterButton;
    Ref<Label> enterButtonText;
    Ref<Button> closeButton;

    void Show(SubMapEntryCanvasData data);
    /// True for no tickets; otherwise whether the hero carries or holds one usable ticket item.
    static bool CheckCanEnter(const std::vector<TicketRequirement>& tickets);
    /// The requirement's item with enough durability left for one entry.
    static bool IsUsableTicket(const std::shared_ptr<ItemInstance>& item, const TicketRequirement& ticket);
    void UpdateEnterButton();
    /// The first requirement's item name; empty for none.
    std::string GetRequiredItemName() const;
    bool CanEnter() const { return _canEnter; }
    const SubMapEntryCanvasData& Data() const { return _data; }

    void 进入按钮OnClick();
    void 关闭按钮OnClick();

private:
    SubMapEntryCanvasData _data;
    bool _canEnter = false;
    bool _isTutorialMode = false;

    RINGPATH_FIELDS(SubMapEntryCanvas, BaseCanvas, mapNameText, depthText, enterButton, enterButtonText, closeButton,
                    进入按钮OnClick, 关闭按钮OnClick)
};

} // namespace ringpath::game
