#pragma once

#include "game/base/Build.h"
#include "game/base/crafting/CraftingStationType.h"

namespace ringpath::game {

/// A building whose tap opens a screen of its own as a full panel. The kinds below differ only in that screen, and
/// the campfire and the furnace also need the hero at the moment of the tap.
class ScreenBuild : public Build {
public:
    void Interact(Ref<Node> interactor) override;

protected:
    virtual std::string_view ScreenName() const = 0;
    virtual bool NeedsHero() const { return false; }

    RINGPATH_FIELDS(ScreenBuild, Build)
};

#define RINGPATH_SCREEN_BUILD(Kind, Screen)                                                                            \
    class Kind : public ScreenBuild {                                                                                  \
    protected:                                                                                                         \
        std::string_view ScreenName() const override                                                                   \
        {                                                                                                              \
            return Screen;                                                                                             \
        }                                                                                                              \
        RINGPATH_FIELDS(Kind, ScreenBuild)                                                                             \
    };

/// The bed, where the player saves by hand.
RINGPATH_SCREEN_BUILD(BedBench, "BedBenchCanvas")
/// The build bench, which raises new buildings.
RINGPATH_SCREEN_BUILD(BuildBench, "BuildBenchCanvas")
/// A workbench: "工作台" or a further one that the building table names.
RINGPATH_SCREEN_BUILD(CraftBench, "CraftBenchCanvas")
/// An equipment bench, which makes weapons and armour.
RINGPATH_SCREEN_BUILD(EquipBench, "EquipBenchCanvas")
/// The portal, the way out to the maps.
RINGPATH_SCREEN_BUILD(Portal, "PortalCanvas")
/// The repair bench, which mends worn equipment.
RINGPATH_SCREEN_BUILD(RepairBench, "RepairBenchCanvas")
/// The research bench, which studies blueprints.
RINGPATH_SCREEN_BUILD(ResearchBench, "ResearchBenchCanvas")
/// The television, which plays a waiting dialogue first.
RINGPATH_SCREEN_BUILD(TV, "TVCanvas")
/// The vending machine and its daily stock.
RINGPATH_SCREEN_BUILD(VendingMachine, "VendingMachineCanvas")
/// The talent platform. Its creation marks across slots that one was built, so that new saves start with it; a tap
/// opens the talent screen.
class EnlightenmentPlatform : public Build {
public:
    void Initialize(Ref<BuildController> owner, const std::string& name, Vector2Int gridPos, bool flipped,
                    int level) override;
    void Interact(Ref<Node> interactor) override;

    RINGPATH_FIELDS(EnlightenmentPlatform, Build)
};
#undef RINGPATH_SCREEN_BUILD

/// The mailbox, which announces itself to the letters on every creation, built or restored with the base.
class Mailbox : public ScreenBuild {
public:
    void Initialize(Ref<BuildController> owner, const std::string& name, Vector2Int gridPos, bool flipped,
                    int level) override;

protected:
    std::string_view ScreenName() const override { return "MailboxCanvas"; }

    RINGPATH_FIELDS(Mailbox, ScreenBuild)
};

class CraftingQueue;
class ItemInstance;
struct CraftFormulaConfig;

/// A building that burns fuel for its tasks, at its station of the crafting manager; a tap without a hero opens
/// nothing.
class FuelBuild : public ScreenBuild {
public:
    /// Seconds for one task.
    float defaultCraftTime = 0;

    /// The station's queue, or none without a crafting manager.
    CraftingQueue* Queue() const;
    /// Queues the formula's product at `Normal` for `defaultCraftTime`; false when the formula is missing, there is
    /// no crafting manager, or the queue refuses. Takes no materials.
    bool StartCrafting(const CraftFormulaConfig* formula) const;
    /// Takes no fuel from any inventory.
    void AddFuel(const ItemInstance* fuelItem, int quantity) const;

protected:
    FuelBuild(CraftingStationType station, float craftSeconds) : defaultCraftTime(craftSeconds), station(station) {}
    bool NeedsHero() const override { return true; }

    RINGPATH_FIELDS(FuelBuild, ScreenBuild, defaultCraftTime)

private:
    CraftingStationType station;
};

#define RINGPATH_FUEL_BUILD(Kind, Screen, station, craftSeconds)                                                       \
    class Kind : public FuelBuild {                                                                                    \
    public:                                                                                                            \
        Kind() : FuelBuild(station, craftSeconds) {}                                                                   \
                                                                                                                       \
    protected:                                                                                                         \
        std::string_view ScreenName() const override                                                                   \
        {                                                                                                              \
            return Screen;                                                                                             \
        }                                                                                                              \
        RINGPATH_FIELDS(Kind, FuelBuild)                                                                               \
    };

/// The campfire, which cooks.
RINGPATH_FUEL_BUILD(Campfire, "CampfireCanvas", CraftingStationType::Campfire, 5)
/// The furnace, which smelts.
RINGPATH_FUEL_BUILD(Furnace, "FurnaceCanvas", CraftingStationType::Furnace, 10)

#undef RINGPATH_FUEL_BUILD

} // namespace ringpath::game
