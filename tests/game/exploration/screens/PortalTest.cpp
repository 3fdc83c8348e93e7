/*
 * Drives the real portal screen from the list of unlocked maps through the choice of an entry to
 * the payment of its tickets. The fixture writes its own map configs, spawns a hero with an
 * emptied backpack and then fetches the loaded screen. Some checks call the static functions of
 * PortalCanvas for the list and the tickets; others open the screen, hand an entry to its panel
 * and press the buttons the panel builds. The result is read from the confirm panel, the chosen
 * entry type and the start floor.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/exploration/MapUnlockSystem.h"
#include "game/exploration/screens/PortalCanvas.h"
#include "game/exploration/screens/PortalPanel.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFixture.h"

namespace ringpath::game {
namespace {

/// The real portal screen over maps of our own: a long map with its boss map and a cave, a short one and an endless
/// one, and the scene's hero to pay the tickets.
class PortalTest : public ItemFixture {
protected:
    void SetUp() override
    {
        // Splices the fields into a one-line YAML map after mapName, so they must be "key: value"
        // pairs; the doubled braces are fmt's escape for single ones. FixShort with "maxDepth: 20"
        // becomes {asset: MapConfig, mapName: FixShort, maxDepth: 20}.
        const auto map = [this](std::string_view name, std::string_view fields) {
            AddContent(fmt::format("ScriptableObjects/MapConfig/{}.yaml", name),
                       fmt::format("{{asset: MapConfig, mapName: {}, {}}}", name, fields));
        };
        // The last requirement has an amount but no item, for the check that such a requirement is
        // free.
        map("FixLong", "maxDepth: 50, startTickets: [{item: ScriptableObjects/ItemSO/资源/FixWood, amount: 2}, "
                       "{item: ScriptableObjects/ItemSO/材料/FixOre, amount: 1}, {amount: 4}]");
        // Nothing but the name ties this map to FixLong, whose boss entry takes its tickets from
        // here.
        map("FixLong_Boss", "maxDepth: 3, isBossMap: true, "
                            "startTickets: [{item: ScriptableObjects/ItemSO/材料/FixOre, amount: 3}]");
        map("FixLong_洞穴", "maxDepth: 3");
        map("FixShort", "maxDepth: 20");
        map("FixEndless", "maxDepth: 0, isInfiniteMap: true");
        ItemFixture::SetUp();
        Spawn("{name: Bodies, BodyController: {}}");
        backpack = Spawn("{name: Player, PlayerController: {}}")->Get<PlayerController>()->hero->backpack;
        // Starts the ticket counts from zero, whatever the hero holds when spawned.
        backpack->Clear();
        MapUnlockSystem::AutoCreate();
        PortalCanvas::GetSingleton(nullptr);
        Step(2);
        portal = BaseCanvas::Loaded<PortalCanvas>();
    }

    static MapUnlockSystem& Unlocks() { return *MapUnlockSystem::Instance(); }
    static Ref<MapConfig> Map(std::string_view name)
    {
        return Resources::Load<MapConfig>(fmt::format("ScriptableObjects/MapConfig/{}", name));
    }
    Ref<PortalPanel> Panel() const { return portal->portalPanel; }

    /// The names of the listed maps that are ours, in list order.
    static std::vector<std::string> Ours(const std::vector<PortalMapEntry>& entries)
    {
        // Leaves out maps that are not from this fixture, so other configs cannot disturb the
        // expected lists.
        std::vector<std::string> names;
        for (const PortalMapEntry& entry : entries)
            if (entry.config->mapName.starts_with("Fix"))
                names.push_back(entry.config->mapName);
        return names;
    }
    std::vector<std::string> ButtonNames() const
    {
        std::vector<std::string> names;
        for (const PortalPanel::EntryButtonInfo& info : Panel()->CurrentEntryButtons())
            names.push_back(info.button->GetNode()->Name());
        return names;
    }
    Ref<Button> EntryButton(std::string_view name) const
    {
        // Returns null when no current button has that name, so callers ask for names from the
        // expected button list.
        for (const PortalPanel::EntryButtonInfo& info : Panel()->CurrentEntryButtons())
            if (info.button->GetNode()->Name() == name)
                return info.button;
        return nullptr;
    }
    // Hands the panel an entry built here with fixed flags instead of one from BuildMapList, so
    // the map needs no unlocking through Unlocks() first.
    void Select(std::string_view name) { Panel()->OnEntrySelected({Map(name), true, true, false, false}); }
    bool ConfirmShown() const { return Panel()->confirmPanel->IsActiveSelf(); }

    std::shared_ptr<Inventory> backpack;
    Ref<PortalCanvas> portal;
};

TEST_F(PortalTest, TheListHoldsUnlockedMapsWithoutSubMapsNewestAtTheTop)
{
    // The cave is unlocked like the others, so its absence from the list comes from being a
    // sub-map.
    for (const char* name : {"FixShort", "FixLong_洞穴", "FixLong", "FixLong_Boss"})
        Unlocks().UnlockMap(name);
    // With the boss unlocked, the false flag expected below comes from the map being a boss map
    // itself.
    Unlocks().UnlockBoss("FixLong_Boss");
    const std::vector<PortalMapEntry> entries = PortalCanvas::BuildMapList();
    EXPECT_EQ(Ours(entries), (std::vector<std::string>{"FixShort", "FixLong", "FixLong_Boss"}))
        << "in unlock order; the cave and the locked endless map are left out";
    for (const PortalMapEntry& entry : entries)
        if (entry.config->mapName == "FixLong_Boss")
            EXPECT_FALSE(entry.bossUnlocked) << "a boss map has no boss entry of its own";

    portal->Open(CanvasType::FullPanel, false);
    portal->ShowPortal();
    // Rows are read in child order, which is the reverse of the list: the map unlocked last comes
    // first. Inactive children are skipped.
    std::vector<std::string> rows;
    for (const Ref<Node>& row : Panel()->listContainer->Children())
        if (row->IsActiveSelf() && row->Name().starts_with("PortalMapUnit_Fix"))
            rows.push_back(row->Name());
    EXPECT_EQ(rows, (std::vector<std::string>{"PortalMapUnit_FixLong_Boss", "PortalMapUnit_FixLong",
                                              "PortalMapUnit_FixShort"}));
}

TEST_F(PortalTest, TicketsAreTakenAllOrNothingAndTheBossEntryPaysTheBossMaps)
{
    const auto start = PortalCanvas::GetTicketsForEntry(Map("FixLong"), PortalEntryType::FromStart);
    ASSERT_TRUE(start);
    // Covers the wood in full, so the ore alone stops the payment. Taking one requirement at a
    // time would lose these two wood before the ore is found lacking.
    backpack->AddItem(Make("FixWood", 2));
    EXPECT_FALSE(PortalCanvas::ConsumeTickets(*start)) << "the ore is missing";
    EXPECT_EQ(backpack->CountItem(Def("FixWood")), 2) << "so the wood stays too";

    backpack->AddItem(Make("FixOre", 1));
    EXPECT_TRUE(PortalCanvas::ConsumeTickets(*start)) << "a requirement without an item asks for nothing";
    EXPECT_EQ(backpack->CountItem(Def("FixWood")), 0);
    EXPECT_EQ(backpack->CountItem(Def("FixOre")), 0);

    const auto boss = PortalCanvas::GetTicketsForEntry(Map("FixLong"), PortalEntryType::Boss);
    ASSERT_TRUE(boss);
    // One requirement, where FixLong itself has three, shows that the list comes from
    // FixLong_Boss.
    ASSERT_EQ(boss->size(), 1u);
    EXPECT_EQ((*boss)[0].amount, 3);
    EXPECT_FALSE(PortalCanvas::GetTicketsForEntry(Map("FixShort"), PortalEntryType::Boss))
        << "without a boss map the boss entry costs nothing";
}

TEST_F(PortalTest, EntryButtonsFollowTheUnlocksAndPressingOneTwiceTakesItBack)
{
    portal->Open(CanvasType::FullPanel, false);
    portal->ShowPortal();
    Select("FixLong");
    EXPECT_EQ(ButtonNames(),
              (std::vector<std::string>{"StartButton", "MidLayerButton", "DeepLayerButton", "BossButton"}));
    EXPECT_FALSE(EntryButton("DeepLayerButton")->IsInteractable());
    EXPECT_FALSE(ConfirmShown());

    EntryButton("DeepLayerButton")->Click();
    EXPECT_FALSE(ConfirmShown()) << "a locked entry does nothing";
    EntryButton("StartButton")->Click();
    ASSERT_TRUE(ConfirmShown());
    // The backpack is empty, so the panel opens but cannot be confirmed: being short of tickets
    // blocks the last step, not the choice of an entry.
    EXPECT_EQ(Panel()->confirmButtonText->GetText(), "门票不足");
    EXPECT_FALSE(Panel()->confirmButton->IsInteractable());
    EXPECT_TRUE(Panel()->ticketPanel->IsActiveSelf());
    EntryButton("StartButton")->Click();
    EXPECT_FALSE(ConfirmShown());
    EXPECT_FALSE(Panel()->SelectedEntryType());

    Select("FixShort");
    EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"StartButton", "MidLayerButton", "BossButton"}))
        << "no deep entry on a map of 30 floors or fewer";
    Select("FixLong_Boss");
    EXPECT_EQ(ButtonNames(), std::vector<std::string>{"StartButton"});
}

TEST_F(PortalTest, AnEndlessMapIsReadyToGoAtOnceAndItsTintDoesNotStayOnPooledButtons)
{
    portal->Open(CanvasType::FullPanel, false);
    portal->ShowPortal();
    // FixEndless has no tickets and a single floor entry, which the panel selects by itself, so
    // the confirm button is ready without a press.
    Select("FixEndless");
    EXPECT_EQ(ButtonNames(), std::vector<std::string>{"Floor1Button"});
    EXPECT_EQ(Panel()->SelectedStartFloor(), 1);
    EXPECT_EQ(portal->SelectedStartFloor(), 1) << "the floor is reported to the screen";
    ASSERT_TRUE(ConfirmShown());
    EXPECT_EQ(Panel()->confirmButtonText->GetText(), "前往");
    EXPECT_TRUE(Panel()->confirmButton->IsInteractable());
    EXPECT_EQ(EntryButton("Floor1Button")->GetColors().normal, PortalPanel::SelectedColor);

    // Changing the map replaces Floor1Button with StartButton, which may be the same pooled
    // object, so the colour has to be set back to white on reuse.
    Select("FixShort");
    EXPECT_EQ(EntryButton("StartButton")->GetColors().normal, Color::white);
}

} // namespace
} // namespace ringpath::game
