/*
 * Gives buildings their shared behaviour: taking on a name and state at creation, answering a tap,
 * and opening a screen chosen by name. Initialize settles the node's name, which NameOf later
 * reads for lookups. OpenScreen offers the name to the bench screens first, then searches a fixed
 * table of openers, and only logs a name that neither knows.
 */
#include "game/base/Build.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "game/base/BuildController.h"
#include "game/base/Warehouse.h"
#include "game/base/research/screens/ResearchBenchCanvas.h"
#include "game/base/screens/bench/BenchCanvas.h"
#include "game/base/screens/build/BedBenchCanvas.h"
#include "game/base/screens/build/BuildBenchCanvas.h"
#include "game/base/screens/build/WarehouseCanvas.h"
#include "game/base/screens/enchant/EnchantBenchCanvas.h"
#include "game/base/screens/repair/RepairBenchCanvas.h"
#include "game/base/screens/shop/VendingMachineCanvas.h"
#include "game/exploration/screens/PortalCanvas.h"
#include "game/hero/Hero.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/story/screens/mailbox/MailboxCanvas.h"
#include "game/story/screens/tv/TVCanvas.h"

#include <utility>

namespace ringpath::game {

RINGPATH_REGISTER(Build)

std::string Build::BuildName() const
{
    return buildName.empty() ? GetNode()->Name() : buildName;
}

void Build::Initialize(Ref<BuildController> owner, const std::string& name, Vector2Int gridPos, bool flipped, int level)
{
    controller = owner;
    // Settled before the node is renamed, because BuildName reads it. With "Forge" set in the
    // template and "Bench" passed in, the node becomes "Forge", and lookups compare that name.
    if (buildName.empty())
        buildName = name;
    GetNode()->SetName(BuildName());
    GridPos = gridPos;
    IsFlipped = flipped;
    Level = level;
}

void Build::Interact(Ref<Node> /*interactor*/)
{
    // This base version only clears panels and logs; it opens no screen itself.
    InventoryCanvas::CloseConflictingPanels();
    Log::Info("{} 被交互", GetNode()->Name());
}

std::string Build::NameOf(const Node& node)
{
    // "Warehouse(Clone)" becomes "Warehouse", so an instantiated node matches its template's name.
    return Text::Replace(node.Name(), "(Clone)", "");
}

void Build::OpenScreen(std::string_view screen) const
{
    // A true result means that the screen was handled here, so the table is not searched.
    if (BenchCanvas::OpenFor(screen, GetNode()->Get<Build>()))
        return;
    // Each screen opens itself as a full panel and fills itself for the tapped building and the scene's hero.
    using Opener = void (*)(const Build& build, Ref<Hero> hero);
    // The lambdas capture nothing, which lets them convert to plain function pointers in a
    // constexpr table. Whatever an opener needs must therefore come through its two parameters.
    static constexpr std::pair<std::string_view, Opener> openers[] = {
        {"PortalCanvas", [](const Build&, Ref<Hero>) { PortalCanvas::OpenPortal(); }},
        {"BuildBenchCanvas", [](const Build&, Ref<Hero> hero) { BuildBenchCanvas::OpenFor(hero); }},
        {"BedBenchCanvas", [](const Build&, Ref<Hero>) { BedBenchCanvas::OpenBed(); }},
        {"ResearchBenchCanvas", [](const Build&, Ref<Hero>) { ResearchBenchCanvas::OpenBench(); }},
        {"WarehouseCanvas",
         [](const Build& build, Ref<Hero>) { WarehouseCanvas::OpenFor(build.GetNode()->Get<Warehouse>()); }},
        {"EnchantBenchCanvas", [](const Build&, Ref<Hero>) { EnchantBenchCanvas::OpenForSceneHero(); }},
        {"RepairBenchCanvas", [](const Build&, Ref<Hero>) { RepairBenchCanvas::OpenAs(CanvasType::FullPanel); }},
        {"VendingMachineCanvas", [](const Build&, Ref<Hero>) { VendingMachineCanvas::OpenMachine(); }},
        {"TVCanvas", [](const Build&, Ref<Hero>) { TVCanvas::Show(); }},
        {"MailboxCanvas", [](const Build&, Ref<Hero>) { MailboxCanvas::OpenMailbox(); }},
    };
    for (const auto& [name, open] : openers)
        if (name == screen) {
            // The hero is looked up only after a name has matched.
            open(*this, Hero::SceneHero());
            return;
        }
    Log::Info("[Build] {} 的界面 {} 尚未开放", BuildName(), screen);
}

} // namespace ringpath::game
