#include "game/base/Build.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "game/base/BuildController.h"
#include "game/base/screens/enchant/EnchantBenchCanvas.h"
#include "game/base/screens/repair/RepairBenchCanvas.h"
#include "game/base/screens/shop/VendingMachineCanvas.h"
#include "game/exploration/screens/PortalCanvas.h"
#include "game/items/screens/InventoryCanvas.h"

namespace ringpath::game {

RINGPATH_REGISTER(Build)

std::string Build::BuildName() const
{
    return buildName.empty() ? GetNode()->Name() : buildName;
}

void Build::Initialize(Ref<BuildController> owner, const std::string& name, Vector2Int gridPos, bool flipped, int level)
{
    controller = owner;
    if (buildName.empty())
        buildName = name;
    GetNode()->SetName(BuildName());
    GridPos = gridPos;
    IsFlipped = flipped;
    Level = level;
}

void Build::Interact(Ref<Node> /*interactor*/)
{
    InventoryCanvas::CloseConflictingPanels();
    Log::Info("{} 被交互", GetNode()->Name());
}

std::string Build::NameOf(const Node& node)
{
    return Text::Replace(node.Name(), "(Clone)", "");
}

void Build::OpenScreen(std::string_view screen) const
{
    if (screen == "PortalCanvas") {
        PortalCanvas::OpenPortal();
        return;
    }
    if (screen == "EnchantBenchCanvas") {
        EnchantBenchCanvas::OpenForSceneHero();
        return;
    }
    if (screen == "RepairBenchCanvas") {
        RepairBenchCanvas::OpenAs(CanvasType::FullPanel);
        return;
    }
    if (screen == "VendingMachineCanvas") {
        VendingMachineCanvas::OpenMachine();
        return;
    }
    // TODO(#12): the benches', the warehouse's and the shop's. TODO(#13): the mailbox's and the television's.
    Log::Info("[Build] {} 的界面 {} 尚未开放", BuildName(), screen);
}

} // namespace ringpath::game
