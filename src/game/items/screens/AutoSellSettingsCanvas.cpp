/*
 * Edits the scene hero's auto-sell filters in a popup. Opening it makes sure the hero has a
 * settings object, builds the three groups of rows on the first successful opening, and then
 * copies the stored states into them. A click travels back from the row through the handler of its
 * group, which casts the key to that group's enum and writes the state into the settings. The
 * settings are looked up through the hero on each use, so a replaced settings object is picked up
 * without rewiring the rows.
 */
#include "game/items/screens/AutoSellSettingsCanvas.h"

#include "engine/ui/Label.h"
#include "game/hero/Hero.h"
#include "game/items/AutoSellSettings.h"
#include "game/items/screens/AutoSellFilterItem.h"
#include "game/presentation/audio/SoundManager.h"

namespace ringpath::game {

RINGPATH_REGISTER(AutoSellSettingsCanvas)

void AutoSellSettingsCanvas::Show(Action onClose)
{
    GetSingleton<AutoSellSettingsCanvas>(
        Callback<void(Ref<AutoSellSettingsCanvas>)>::Unowned([onClose](Ref<AutoSellSettingsCanvas> canvas) {
            canvas->Open(CanvasType::PopUpPanel, false);
            canvas->Initialize();
            // Stored only when given, so opening without an action leaves a callback already held
            // by the canvas in place.
            if (onClose)
                canvas->closeOnceCallback = onClose;
        }));
}

AutoSellSettings* AutoSellSettingsCanvas::HeroSettings()
{
    const Ref<Hero> hero = Hero::SceneHero();
    return hero ? hero->autoSellSettings.get() : nullptr;
}

void AutoSellSettingsCanvas::Initialize()
{
    const Ref<Hero> hero = Hero::SceneHero();
    if (!hero)
        return;
    if (!hero->autoSellSettings)
        hero->autoSellSettings = std::make_shared<AutoSellSettings>();
    // The rows outlive one opening. Building them again would add a second set beside the first,
    // so later openings only refresh their states.
    if (!_initialized) {
        CreateFilterItems();
        _initialized = true;
    }
    RefreshAllStates();
    if (descriptionText)
        descriptionText->SetText(Description);
}

void AutoSellSettingsCanvas::CreateRows(Ref<Node> container, Ref<Node> rowTemplate,
                                        const std::vector<std::pair<std::string, int>>& rows, RowHandler handler,
                                        std::vector<Ref<AutoSellFilterItem>>& into)
{
    // A group whose container or template is not assigned gets no rows, and the other groups are
    // still built.
    if (!container || !rowTemplate)
        return;
    // The template is hidden, so each copy is switched on by hand.
    rowTemplate->SetActive(false);
    for (const auto& [label, key] : rows) {
        const Ref<Node> copy = Instantiate(rowTemplate, container);
        copy->SetActive(true);
        const Ref<AutoSellFilterItem> item = copy->Get<AutoSellFilterItem>();
        // A copy without the row component is left out of the list, so the loops over the rows can
        // use each entry without a null check.
        if (!item)
            continue;
        item->Initialize(label, key);
        item->OnStateChanged.Add(this, handler);
        into.push_back(item);
    }
}

void AutoSellSettingsCanvas::CreateFilterItems()
{
    std::vector<std::pair<std::string, int>> qualities;
    for (BlueprintQuality quality : EnumValues<BlueprintQuality>())
        if (quality != BlueprintQuality::Mythic)
            qualities.emplace_back(BlueprintQualityHelper::GetQualityName(quality), static_cast<int>(quality));
    std::vector<std::pair<std::string, int>> types;
    for (ItemType type : EnumValues<ItemType>())
        types.emplace_back(AutoSellSettings::GetItemTypeDisplayName(type), static_cast<int>(type));
    std::vector<std::pair<std::string, int>> slots;
    slots.reserve(std::size(AutoSellSettings::BaseSlotTypes));
    for (HeroSlotType slot : AutoSellSettings::BaseSlotTypes)
        slots.emplace_back(AutoSellSettings::GetSlotDisplayName(slot), static_cast<int>(slot));

    // The keys are the numeric values of three different enums and can coincide between groups.
    // The handler passed here decides which enum a key is cast back to.
    CreateRows(qualityContainer, qualityItemPrefab, qualities, &AutoSellSettingsCanvas::OnQualityStateChanged,
               _qualityItems);
    CreateRows(itemTypeContainer, itemTypeItemPrefab, types, &AutoSellSettingsCanvas::OnItemTypeStateChanged,
               _itemTypeItems);
    CreateRows(slotContainer, slotItemPrefab, slots, &AutoSellSettingsCanvas::OnSlotStateChanged, _slotItems);
}

void AutoSellSettingsCanvas::RefreshAllStates()
{
    const AutoSellSettings* settings = HeroSettings();
    if (!settings)
        return;
    // SetState does not announce the change, so filling the rows does not write the same values
    // back through the handlers.
    for (const Ref<AutoSellFilterItem>& row : _qualityItems)
        row->SetState(settings->GetQualityState(static_cast<BlueprintQuality>(row->FilterKey())));
    for (const Ref<AutoSellFilterItem>& row : _itemTypeItems)
        row->SetState(settings->GetItemTypeState(static_cast<ItemType>(row->FilterKey())));
    for (const Ref<AutoSellFilterItem>& row : _slotItems)
        row->SetState(settings->GetSlotState(static_cast<HeroSlotType>(row->FilterKey())));
}

void AutoSellSettingsCanvas::OnQualityStateChanged(int key, AutoSellFilterState state)
{
    if (AutoSellSettings* settings = HeroSettings())
        settings->SetQualityState(static_cast<BlueprintQuality>(key), state);
}

void AutoSellSettingsCanvas::OnItemTypeStateChanged(int key, AutoSellFilterState state)
{
    if (AutoSellSettings* settings = HeroSettings())
        settings->SetItemTypeState(static_cast<ItemType>(key), state);
}

void AutoSellSettingsCanvas::OnSlotStateChanged(int key, AutoSellFilterState state)
{
    if (AutoSellSettings* settings = HeroSettings())
        settings->SetSlotState(static_cast<HeroSlotType>(key), state);
}

void AutoSellSettingsCanvas::OnResetClick()
{
    const Ref<Hero> hero = Hero::SceneHero();
    if (!hero)
        return;
    // The whole object is replaced, so a pointer obtained from HeroSettings before this must not
    // be used afterwards. The rows still show the old states until the refresh.
    hero->autoSellSettings = std::make_shared<AutoSellSettings>();
    RefreshAllStates();
    SoundManager::PlayUISound(SoundName::fbx_click);
}

} // namespace ringpath::game
