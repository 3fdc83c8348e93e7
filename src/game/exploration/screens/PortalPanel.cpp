/*
 * Shows the map list, the details of the chosen map, its entry buttons and the confirm button with
 * the tickets. Selecting a row leads through ShowDetail to one of two sets of buttons: fixed
 * entries for a normal map, unlocked floors for an endless one. The choice is held in
 * _selectedEntry and _selectedEntryType, which the confirm button reads when clicked. The request
 * then goes to the callback given to Show, as this panel takes no tickets itself. Rows, buttons
 * and ticket slots come from pools that are created on first use and emptied before each refill.
 */
#include "game/exploration/screens/PortalPanel.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/config/ItemData.h"
#include "game/config/LocalizationManager.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/screens/PortalCanvas.h"
#include "game/exploration/screens/PortalMapUnit.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/items/InventoryHelper.h"
#include "game/items/screens/MaterialSlotUI.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(PortalPanel)

namespace {

void ReportClick(const std::string& name)
{
    if (TutorialSystem* tutorial = TutorialSystem::Instance())
        tutorial->NotifyUIClick(name);
}

std::string UiText(std::string_view key)
{
    return LocalizationManager::Get(key, "UI");
}

// Picks the hints for the next entry still locked, in the order mid, deep, boss. The entry must
// have a map. The lists are static, so the returned reference stays valid after the call.
const std::vector<std::string>& HintsFor(const PortalMapEntry& entry)
{
    static const std::vector<std::string> midLocked{
        "老狼说：听说14层有个捷径，去看看？", "到14层就能解锁浅层入口，少走点冤枉路。", "老狼悄悄告诉我：14层有惊喜哦~",
        "冲到14层！下次就不用从头开始啦。"};
    static const std::vector<std::string> deepLocked{
        "老狼说：30层深处藏着秘密，敢去吗？", "到30层解锁中层入口，越来越深入了...",
        "老狼眯着眼：30层，才是真正的开始。", "听说30层以后的风景不一样，想去看看吗？"};
    static const std::vector<std::string> bossLocked{
        "老狼说：{0}层的尽头，有个大家伙在等你。", "冲到{0}层就能挑战Boss！准备好了吗？",
        "老狼神秘一笑：{0}层，命运的终点。", "还差一点！到{0}层解锁Boss入口！"};
    static const std::vector<std::string> allOpen{
        "老狼欣慰地点点头：全部解锁了，好样的！", "这片区域已经被你摸透了，去下一个吧~",
        "已全部解锁！老狼说你可以毕业了。", "恭喜！这里再也没有秘密能瞒住你了。"};
    if (!entry.midLayerUnlocked)
        return midLocked;
    // The same limit decides whether SetupNormalEntryButtons shows a deep entry. A map of 30
    // floors has none, so its hints go from the mid entry straight to the boss.
    if (!entry.deepLayerUnlocked && entry.config->maxDepth > 30)
        return deepLocked;
    return entry.bossUnlocked ? allOpen : bossLocked;
}

} // namespace

void PortalPanel::OnDestroy()
{
    _onRequestTeleport = nullptr;
    _onStartFloorSelected = nullptr;
}

// Creates the pool on first use and needs unitTemplate, which RefreshList checks beforehand. Code
// that only visits existing rows tests unitGraph instead, so it does not create a pool for
// nothing.
framework::SelfGrowthPrefab<PortalMapUnit>& PortalPanel::Units()
{
    if (!unitGraph)
        unitGraph =
            std::make_shared<framework::SelfGrowthPrefab<PortalMapUnit>>(Ref<PortalMapUnit>(unitTemplate), false);
    return *unitGraph;
}

void PortalPanel::Show(std::vector<PortalMapEntry> entries,
                       Callback<void(PortalMapEntry, PortalEntryType)> onRequestTeleport,
                       Callback<void(int)> onStartFloorSelected)
{
    _allEntries = std::move(entries);
    _onRequestTeleport = std::move(onRequestTeleport);
    _onStartFloorSelected = std::move(onStartFloorSelected);
    RefreshList();
    // Rows are new after RefreshList, so a choice from an earlier showing is dropped together with
    // its details and buttons.
    _selectedEntry.reset();
    _selectedStartFloor = 0;
    HideDetail();
}

void PortalPanel::RefreshList()
{
    if (!unitTemplate)
        return;
    // The old rows go back before new ones are taken; otherwise each showing would add to the
    // list.
    Units().DestroyAllGC();
    for (const PortalMapEntry& entry : _allEntries) {
        const Ref<PortalMapUnit> unit = Units().GetNext(false);
        // Each new row goes to the top, so the map unlocked last stands first.
        unit->GetNode()->MoveToFirstSibling();
        unit->Bind(entry, {this, &PortalPanel::OnEntrySelected});
    }
}

void PortalPanel::HideDetail()
{
    if (detailPanel)
        detailPanel->SetActive(false);
    if (detailHint)
        detailHint->SetActive(true);
    ClearEntryButtons();
    HideConfirmPanel();
}

void PortalPanel::OnEntrySelected(PortalMapEntry entry)
{
    _selectedEntry = entry;
    std::string description;
    // Visits each row, so marking the new one also clears the mark on the old one. Rows are
    // matched by map name, and the matching row supplies the line of text that it already shows.
    if (unitGraph)
        unitGraph->Foreach([&](PortalMapUnit& unit) {
            const bool selected =
                unit.Entry().config && entry.config && unit.Entry().config->mapName == entry.config->mapName;
            unit.SetSelected(selected);
            if (selected)
                description = unit.CurrentDesc();
        });
    ShowDetail(entry, description);
}

void PortalPanel::ShowDetail(const PortalMapEntry& entry, const std::string& mapDesc)
{
    if (detailPanel)
        detailPanel->SetActive(true);
    if (detailHint)
        detailHint->SetActive(false);
    if (detailIcon)
        detailIcon->GetNode()->SetActive(false);
    if (detailName)
        detailName->SetText(entry.config && !entry.config->mapName.empty() ? entry.config->mapName
                                                                           : UiText("portal_unknown_map"));
    // A map without a line of its own gets the progress text instead. Choosing an entry later
    // replaces either with the progress text.
    if (detailDesc)
        detailDesc->SetText(mapDesc.empty() ? GetUnlockProgressDesc(entry) : mapDesc);
    // The confirm panel goes before the floor buttons, since an endless map's first floor is ready to go at once.
    _selectedEntryType.reset();
    HideConfirmPanel();
    ClearEntryButtons();
    // An entry without a map still shows a placeholder name, but has nothing to enter and so gets
    // no buttons.
    if (!entry.config)
        return;
    if (InfiniteMapSystem::IsInfiniteMap(entry.config.Get()))
        SetupInfiniteEntryButtons(*entry.config);
    else
        SetupNormalEntryButtons(entry);
}

std::string PortalPanel::GetUnlockProgressDesc(const PortalMapEntry& entry) const
{
    if (!entry.config)
        return {};
    const MapConfig& config = *entry.config;
    // The special kinds are tested before the general hints, and the tower comes first. A record
    // line is added only for a highest floor above 0.
    if (config.isDimensionTower) {
        std::string text = "跨越次元的合作战斗，有概率获得神话装备。";
        if (const DimensionTowerSystem* tower = DimensionTowerSystem::Instance(); tower && tower->GetHighestFloor() > 0)
            text += Format("\n<color=#FFD700>历史最高：第{0}层</color>", tower->GetHighestFloor());
        return text;
    }
    if (InfiniteMapSystem::IsInfiniteMap(&config)) {
        std::string text = "作者还在绞尽脑汁的构建之后的故事，石溪村长在这里设下了无尽层数的房间进行阻拦...";
        if (const InfiniteMapSystem* endless = InfiniteMapSystem::Instance();
            endless && endless->GetHighestFloor(config.mapName) > 0)
            text += Format("\n<color=#FFD700>最高记录：第{0}层</color>", endless->GetHighestFloor(config.mapName));
        return text;
    }
    if (config.isBossMap)
        return Format("老狼说：这里一共{0}层，小心点。", config.maxDepth);
    // The hint is drawn anew on each call, so the text can change when an entry is picked or
    // dropped. Only the boss hints use {0}: with a maxDepth of 45, "冲到{0}层" reads "冲到45层".
    return Format(GetRandomHint(HintsFor(entry)), config.maxDepth);
}

void PortalPanel::ClearEntryButtons()
{
    if (entryButtonGraph)
        entryButtonGraph->DestroyAllGC();
    // The records have to go together with the buttons, since SelectInfiniteFloor walks them to
    // set the colours and would otherwise reach buttons of the previous map.
    _currentEntryButtons.clear();
}

void PortalPanel::SetupNormalEntryButtons(const PortalMapEntry& entry)
{
    const MapConfig& config = *entry.config;
    const auto label = [](bool unlocked, std::string_view open, std::string_view locked) {
        return UiText(unlocked ? open : locked);
    };
    CreateEntryButton(UiText("portal_from_start"), true, PortalEntryType::FromStart, "StartButton");
    // A boss map can only be entered from its start.
    if (config.isBossMap)
        return;
    // A locked entry keeps its button, with another label and no interaction, so the player sees
    // what is still to be unlocked.
    CreateEntryButton(label(entry.midLayerUnlocked, "portal_from_midlayer", "portal_midlayer_locked"),
                      entry.midLayerUnlocked, PortalEntryType::FromMidLayer, "MidLayerButton");
    if (config.maxDepth > 30)
        CreateEntryButton(label(entry.deepLayerUnlocked, "portal_from_deeplayer", "portal_deeplayer_locked"),
                          entry.deepLayerUnlocked, PortalEntryType::FromDeepLayer, "DeepLayerButton");
    CreateEntryButton(label(entry.bossUnlocked, "portal_boss", "portal_boss_locked"), entry.bossUnlocked,
                      PortalEntryType::Boss, "BossButton");
}

void PortalPanel::SetupInfiniteEntryButtons(const MapConfig& config)
{
    const InfiniteMapSystem* endless = InfiniteMapSystem::Instance();
    // Without the endless map system the first floor is still offered, so the map can be entered.
    const std::vector<int> floors = endless ? endless->GetUnlockedEntryFloors(config.mapName) : std::vector<int>{1};
    for (int floor : floors)
        CreateInfiniteEntryButton(floor);
    // Selecting comes after the loop so that the colours are set on the full row of buttons. A
    // recorded button also proves that floors is not empty, which front() needs.
    if (!_currentEntryButtons.empty())
        SelectInfiniteFloor(floors.front());
}

void PortalPanel::CreateEntryButton(const std::string& label, bool interactable, PortalEntryType entryType,
                                    const std::string& buttonName)
{
    if (!entryButtonTemplate || !entryButtonContainer) {
        Log::Warning("[PortalPanel] 入口按钮预制体未配置");
        return;
    }
    if (!entryButtonGraph)
        entryButtonGraph =
            std::make_shared<framework::SelfGrowthPrefab<Button>>(Ref<Button>(entryButtonTemplate), false);
    const Ref<Button> button = entryButtonGraph->GetNext(true);
    button->GetNode()->SetName(buttonName);
    button->SetInteractable(interactable);
    // A pooled button may come from an endless map's floors, where it was tinted.
    UpdateButtonVisual(button, false);
    if (const Ref<Label> text = button->GetNode()->GetInChildren<Label>(Search::IncludeInactive))
        text->SetText(label);
    // A reused button still carries the handler of its last entry, so it is cleared before the new
    // one is added.
    button->onClick.Clear();
    button->onClick.Add(this, [this, interactable, entryType, buttonName] {
        // The handler tests the lock itself, and a click that reaches it is reported to the
        // tutorial either way.
        if (interactable)
            SelectEntryType(entryType);
        ReportClick(buttonName);
    });
    // The start floor is 0 for a normal entry; CreateInfiniteEntryButton fills in the real one
    // afterwards.
    _currentEntryButtons.push_back({button, entryType, 0, interactable});
}

void PortalPanel::CreateInfiniteEntryButton(int floor)
{
    const std::string name = Format("Floor{0}Button", floor);
    CreateEntryButton(Format("第{0}层", floor), true, PortalEntryType::FromStart, name);
    // CreateEntryButton returns nothing, so its button is looked up as the last record. The name,
    // "Floor15Button" for floor 15, shows that it was really made: without a template the last
    // record is missing or belongs to another floor.
    if (_currentEntryButtons.empty() || _currentEntryButtons.back().button->GetNode()->Name() != name)
        return;
    EntryButtonInfo& info = _currentEntryButtons.back();
    info.startFloor = floor;
    // Replaces the handler from CreateEntryButton. Each floor uses FromStart, so the general
    // handler could not tell them apart, and a second click would undo the choice.
    info.button->onClick.Clear();
    info.button->onClick.Add(this, [this, floor, name] {
        SelectInfiniteFloor(floor);
        ReportClick(name);
    });
}

void PortalPanel::SelectEntryType(PortalEntryType entryType)
{
    // A second click on the chosen entry takes the choice back. An empty selection equals no entry
    // type, so the first click goes on below.
    if (_selectedEntryType == entryType) {
        _selectedEntryType.reset();
        HideConfirmPanel();
        UpdateDescriptionForEntry(std::nullopt);
        return;
    }
    _selectedEntryType = entryType;
    UpdateDescriptionForEntry(entryType);
    const auto tickets =
        _selectedEntry ? PortalCanvas::GetTicketsForEntry(_selectedEntry->config, entryType) : std::nullopt;
    ShowTicketSlots(tickets, true);
    // Entries without ticket settings count as paid. If something is missing, the confirm button
    // still appears, disabled and with the reason as its text.
    const bool enough = CheckAllTickets(tickets);
    ShowConfirmButton(enough, enough ? "前往" : "门票不足");
}

void PortalPanel::SelectInfiniteFloor(int floor)
{
    _selectedStartFloor = floor;
    _selectedEntryType = PortalEntryType::FromStart;
    // The floor is sent ahead because the teleport request carries only the map and the entry
    // type. PortalCanvas holds it until the trip starts.
    if (_onStartFloorSelected)
        _onStartFloorSelected(floor);
    // Goes through the whole row, so the floor chosen before loses its colour as the new one gains
    // it.
    for (const EntryButtonInfo& info : _currentEntryButtons)
        if (info.button)
            UpdateButtonVisual(info.button, info.startFloor == floor);
    ShowConfirmButton(true, "前往");
    Log::Info("[PortalPanel] 选择无尽地图入口：第{0}层", floor);
}

void PortalPanel::UpdateButtonVisual(Ref<Button> button, bool isSelected)
{
    if (button)
        button->SetNormalColor(isSelected ? SelectedColor : Color::white);
}

void PortalPanel::ShowConfirmButton(bool interactable, const std::string& text)
{
    if (confirmPanel)
        confirmPanel->SetActive(true);
    if (!confirmButton)
        return;
    confirmButton->GetNode()->SetActive(true);
    confirmButton->GetNode()->SetName("ConfirmButton");
    confirmButton->SetInteractable(interactable);
    if (confirmButtonText)
        confirmButtonText->SetText(text);
    // Called again for each choice, so the old handler must go: it holds the earlier value of
    // interactable and would send a second request.
    confirmButton->onClick.Clear();
    confirmButton->onClick.Add(this, [this, interactable] {
        ReportClick("ConfirmButton");
        // The map and entry are read at the moment of the click, not when the button was set up.
        // The request goes out only while both are chosen and the callback is set.
        if (interactable && _selectedEntry && _selectedEntryType && _onRequestTeleport)
            _onRequestTeleport(*_selectedEntry, *_selectedEntryType);
    });
}

void PortalPanel::HideConfirmPanel()
{
    if (confirmPanel)
        confirmPanel->SetActive(false);
    if (confirmButton)
        confirmButton->GetNode()->SetActive(false);
    // The ticket slots belong to the entry being confirmed, so they are hidden along with the
    // button.
    HideTicketPanel();
}

void PortalPanel::UpdateDescriptionForEntry(std::optional<PortalEntryType> entryType)
{
    if (!detailDesc || !_selectedEntry)
        return;
    // Starts again from the plain text, so a bonus line from the entry chosen before does not
    // remain. Calling this without an entry type leaves only that plain text.
    std::string text = GetUnlockProgressDesc(*_selectedEntry);
    if (entryType && _selectedEntry->config)
        if (const std::optional<MapRegionStage> stage = GetStageForEntryType(*entryType))
            if (const auto bonus = _selectedEntry->config->GetEnemyBonusDescriptionForStage(*stage);
                bonus && !bonus->empty())
                text += "\n<color=#FF6666>" + UiText("enemy_bonus_title") + ": " + *bonus + "</color>";
    detailDesc->SetText(text);
}

// The stage whose enemy bonus is shown for an entry. The names are one step apart in the middle:
// the mid-layer entry belongs to the Shallow stage. The boss entry has no stage, so no bonus line
// is added.
std::optional<MapRegionStage> PortalPanel::GetStageForEntryType(PortalEntryType entryType)
{
    switch (entryType) {
    case PortalEntryType::FromStart: return MapRegionStage::Entrance;
    case PortalEntryType::FromMidLayer: return MapRegionStage::Shallow;
    case PortalEntryType::FromDeepLayer: return MapRegionStage::Deep;
    case PortalEntryType::Boss: return std::nullopt;
    }
    return std::nullopt;
}

void PortalPanel::ShowTicketSlots(const std::optional<std::vector<TicketRequirement>>& tickets, bool show)
{
    // Emptied before the early returns, so slots of the previous entry go away even when the new
    // one needs no tickets.
    if (ticketSlotGraph)
        ticketSlotGraph->DestroyAllGC();
    if (!ticketPanel)
        return;
    const bool shown = tickets && show && !tickets->empty();
    ticketPanel->SetActive(shown);
    if (!shown || !ticketSlotTemplate)
        return;
    if (!ticketSlotGraph)
        ticketSlotGraph = std::make_shared<framework::SelfGrowthPrefab<MaterialSlotUI>>(
            Ref<MaterialSlotUI>(ticketSlotTemplate), false);
    // Each slot gets the amount needed and the amount held. Requirements without an item have
    // nothing to show and are skipped, as they are when the tickets are checked.
    for (const TicketRequirement& ticket : *tickets)
        if (ticket.item)
            ticketSlotGraph->GetNext(true)->Set(ticket.item->itemName, ticket.amount,
                                                InventoryHelper::CountItem(ticket.item));
}

bool PortalPanel::CheckAllTickets(const std::optional<std::vector<TicketRequirement>>& tickets)
{
    return !tickets || PortalCanvas::HasAllTickets(*tickets);
}

void PortalPanel::HideTicketPanel()
{
    if (ticketSlotGraph)
        ticketSlotGraph->DestroyAllGC();
    if (ticketPanel)
        ticketPanel->SetActive(false);
}

std::string PortalPanel::GetRandomHint(const std::vector<std::string>& hints)
{
    if (hints.empty())
        return {};
    // The upper end is exclusive, so four hints give an index from 0 to 3. The empty list is
    // handled above because it has no index to draw.
    return hints[static_cast<std::size_t>(Rng::Range(0, static_cast<int>(hints.size())))];
}

void PortalPanel::SetUnitsInteractable(bool interactable)
{
    // Reaches only rows that already exist; Bind does not set this state, so it is not carried
    // over to another row.
    if (unitGraph)
        unitGraph->Foreach([interactable](PortalMapUnit& unit) { unit.SetInteraction(interactable); });
}

// Gives text such as "A x2、B x1", leaving out requirements without an item.
std::string PortalPanel::GetTicketsDesc(const std::vector<TicketRequirement>& tickets)
{
    std::vector<std::string> parts;
    for (const TicketRequirement& ticket : tickets)
        if (ticket.item)
            parts.push_back(Format("{0} x{1}", ticket.item->DisplayName(), ticket.amount));
    return Text::Join(parts, "、");
}

} // namespace ringpath::game
