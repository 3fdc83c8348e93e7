#include "check/Check.h"
#include "engine/core/Regex.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "game/base/unlock/UnlockCondition.h"
#include "game/combat/stats/PropertyType.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/ConfigRow.h"
#include "game/config/DataManager.h"
#include "game/config/GameSettings.h"
#include "game/config/LocalN.h"
#include "game/config/LocalizationManager.h"
#include "game/config/MapDescriptions.h"
#include "game/config/MythicEffectManager.h"
#include "game/config/PrefabManager.h"
#include "game/config/RecipeIngredient.h"
#include "game/items/ItemDescription.h"

#include <set>
#include <span>

namespace ringpath::check {

namespace {

using namespace game;

// The buffs' names, which the screens look up as "buff_" and the name.
constexpr std::array buffNames{"中毒", "食物增益", "鹿灵轻盈", "点燃", "减速", "加速", "虚弱", "亡灵刺骨",
                               "超重", "护甲穿透", "防御加成", "流血", "冰冻", "眩晕", "破甲", "雷电"};
// The buildings whose screens offer an upgrade; no other building has a further level.
constexpr std::array upgradableBuildings{"建筑台", "篝火", "熔炉", "工作台", "装备台", "仓库"};
constexpr std::string_view blueprintPrefix = "图纸:";
// The benches that each recipe table serves.
constexpr std::array<std::string_view, 2> fireBenches{"篝火", "熔炉"};
constexpr std::array<std::string_view, 1> craftBenches{"工作台"};
constexpr std::array<std::string_view, 1> equipmentBenches{"装备台"};

void Fault(std::string_view place, std::string_view complaint)
{
    Log::Error("{}: {}", place, complaint);
}

void ExpectTexts(std::string_view table, std::string_view key, std::string_view owner)
{
    for (const Language language : EnumValues<Language>()) {
        const std::string text = LocalizationManager::Get(key, table, language);
        if (text.starts_with("<缺少") || text.empty())
            Fault(owner, fmt::format("LocalizationCSV/{} has no {} text for {}", table, language, key));
    }
}

/// A material list of the form "3木材+2石头", each item once and known, with one time token where `timeAllowed`.
void ExpectMaterials(std::string_view place, std::string_view raw, bool timeAllowed)
{
    static const Regex timeToken(R"(^\{\d+秒\}$)");
    std::set<std::string> seen;
    int times = 0;
    for (const std::string& part : Text::SplitTrimmed(raw, "+")) {
        if (timeToken.IsMatch(part)) {
            if (!timeAllowed)
                Fault(place, fmt::format("a time \"{}\" has no place here", part));
            else if (++times == 2)
                Fault(place, "a recipe names one time");
            continue;
        }
        const std::vector<RecipeIngredient> read = RecipeIngredient::ParseList(part);
        if (read.size() != 1 || !std::isdigit(static_cast<unsigned char>(part.front())))
            Fault(place, fmt::format("\"{}\" is not an amount followed by an item", part));
        else if (!PrefabManager::GetItemData(read.front().ItemName))
            Fault(place, fmt::format("\"{}\" is no item", read.front().ItemName));
        else if (!seen.insert(read.front().ItemName).second)
            Fault(place, fmt::format("\"{}\" is listed twice", read.front().ItemName));
    }
}

bool IsBuilding(std::string_view name)
{
    return std::ranges::count(FoundingBuildings, name) || DataManager::BuildFormulaConfigData().contains(name);
}

/// "图纸:" and the base name of a blueprint item, without its quality.
void ExpectBlueprint(std::string_view place, std::string_view condition, std::string_view blueprint)
{
    if (!BlueprintQualityHelper::IsBlueprint(blueprint) || !PrefabManager::GetItemData(blueprint))
        Fault(place, fmt::format("\"{}\" names no blueprint item", condition));
    else if (BlueprintQualityHelper::GetBaseBlueprintName(blueprint) != blueprint)
        Fault(place, fmt::format("\"{}\" names a blueprint with its quality", condition));
}

/// Conditions joined by "+": "材料:item", "建筑:building[_level]", "图纸:blueprint" or "完成任务:quest". A blueprint
/// recipe's text is its blueprint alone, since the research takes the whole rest as the blueprint's name; a
/// building row may join a blueprint to other conditions.
void ExpectConditions(std::string_view place, std::string_view raw, bool recipe)
{
    if (recipe && raw.starts_with(blueprintPrefix))
        return ExpectBlueprint(place, raw, raw.substr(blueprintPrefix.size()));
    for (const std::string& condition : Text::SplitTrimmed(raw, "+")) {
        const std::vector<std::string> parts = Text::Split(condition, ":");
        if (parts.size() == 2 && parts[0] == "图纸") {
            if (recipe)
                Fault(place, fmt::format("\"{}\" stands alone in a recipe's conditions", condition));
            else
                ExpectBlueprint(place, condition, parts[1]);
            continue;
        }
        const bool known = parts.size() == 2 && ((parts[0] == "材料" && PrefabManager::GetItemData(parts[1])) ||
                                                 (parts[0] == "建筑" && IsBuilding(parts[1])) ||
                                                 (parts[0] == "完成任务" && !parts[1].empty()));
        if (!known)
            Fault(place, fmt::format("\"{}\" is no condition that can be met", condition));
    }
}

/// The campfire and the furnace take no level (a "建筑" condition gates them); the benches may name their lowest.
bool IsBenchOf(std::string_view requiredBench, std::span<const std::string_view> fixed,
               std::span<const std::string_view> levelled)
{
    if (std::ranges::count(fixed, requiredBench))
        return true;
    const auto [name, level] = UnlockConditionExtensions::SplitLevel(requiredBench);
    return std::ranges::count(levelled, name) && level >= 1 &&
           (requiredBench == name || requiredBench == fmt::format("{}_{}", name, level));
}

void LoadAll()
{
    LocalizationManager::Init();
    DataManager::Init();
    MythicEffectManager::Init();
    (void)PrefabManager::LoadPrefabs();
}

/// The boxes read a drop table's text themselves, up to its first empty line, each row with its eight fields.
void CheckDropTableText(std::string_view table)
{
    const std::string place = fmt::format("configData/{}", table);
    const std::optional<std::string> text = Resources::LoadText(fmt::format("ConfigData/{}", table));
    if (!text)
        return Fault(place, "the table is missing");
    std::vector<std::string> lines = ConfigRow::SplitLines(*text);
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string row = fmt::format("{}:{}", place, index + 1);
        if (lines[index].empty()) {
            Fault(row, "an empty line ends the table: the rows below it are never read");
            continue;
        }
        const std::vector<std::string> fields = Text::Split(lines[index], "&");
        if (fields.size() != 8)
            Fault(row, fmt::format("a row has 8 fields, not {}", fields.size()));
    }
}

} // namespace

/// Every table parses, and every name in a table is an item, a building or a blueprint.
RINGPATH_CHECK(EveryTableParses)
{
    LoadAll();
    if (!MythicEffectManager::GetRandomEffect(0))
        Fault("configData/MythicEffectConfig", "there are no mythic effects");
    if (!MapDescriptions::GetRandomDescription("云杉原野"))
        Fault("configData/MapDescriptionConfig", "the first map has no description");
    if (!GameSettings::Instance())
        Fault("ScriptableObjects/GameSettings", "there are no game settings");

    for (const auto& [id, building] : DataManager::BuildFormulaConfigData()) {
        const std::string place = "configData/BuildFormulaConfig " + id;
        ExpectMaterials(place, building->costRaw, false);
        ExpectConditions(place, building->unlockResource, false);
        // The table is read by the same split as the game's; the screens then ask for the row "name_level".
        const auto [name, level] = UnlockConditionExtensions::SplitLevel(id);
        if (name == id)
            continue;
        if (id != fmt::format("{}_{}", name, level))
            Fault(place, fmt::format("the screens look for a further level as \"{}_{}\"", name, level));
        else if (level < 2)
            Fault(place, "the first level is the row of the bare name");
        else if (!IsBuilding(level > 2 ? fmt::format("{}_{}", name, level - 1) : name))
            Fault(place, "the level below it has no row");
        else if (!std::ranges::count(upgradableBuildings, name))
            Fault(place, "no screen offers this building an upgrade");
    }
    std::map<std::string, std::string> recipeOfBlueprint;
    const auto checkRecipe = [&](std::string_view table, const CraftFormulaConfig& recipe,
                                 std::span<const std::string_view> fixed, std::span<const std::string_view> levelled) {
        const std::string place = fmt::format("configData/{} {}", table, recipe.ID);
        if (!PrefabManager::GetItemData(recipe.ID))
            Fault(place, "it makes no item");
        if (recipe.resultCount < 1)
            Fault(place, "it makes fewer than one");
        if (!IsBenchOf(recipe.requiredBench, fixed, levelled))
            Fault(place, fmt::format("\"{}\" is no bench of this table", recipe.requiredBench));
        ExpectMaterials(place, recipe.materialsRaw, true);
        ExpectConditions(place, recipe.unlockResource, true);
        if (recipe.unlockResource.starts_with(blueprintPrefix))
            if (const auto [first, added] = recipeOfBlueprint.emplace(recipe.unlockResource, place); !added)
                Fault(place, fmt::format("{} unlocks {} already", recipe.unlockResource, first->second));
    };
    for (const auto& [id, recipe] : DataManager::CraftFormulaConfigData())
        checkRecipe("CraftFormulaConfig", *recipe, fireBenches, craftBenches);
    for (const auto& [id, recipe] : DataManager::WeaponFormulaConfigData()) {
        checkRecipe("WeaponFormulaConfig", *recipe, {}, equipmentBenches);
        for (const std::string* extra :
             {&recipe->quality_2, &recipe->quality_3, &recipe->quality_4, &recipe->quality_5, &recipe->quality_6})
            ExpectMaterials("configData/WeaponFormulaConfig " + id, *extra, false);
    }
    const auto checkDrop = [](std::string_view table, const DropConfig& drop) {
        const std::string place = fmt::format("configData/{} {}", table, drop.ID);
        if (!PrefabManager::GetItemData(drop.ID) || drop.name_key != drop.ID)
            Fault(place, "its first two columns must both name the dropped item");
        if (Text::Contains(drop.mapName, "_"))
            Fault(place, "a map name has no \"_\"");
        if (drop.startLevel > drop.endLevel)
            Fault(place, "it ends before it starts");
    };
    for (const auto& [id, drop] : DataManager::ItemDropConfigData())
        checkDrop("ItemDropConfig", *drop);
    for (const auto& [id, drop] : DataManager::WeaponDropConfigData())
        checkDrop("WeaponDropConfig", *drop);
    CheckDropTableText("ItemDropConfig");
    CheckDropTableText("WeaponDropConfig");
}

/// Every item has its definition, row, icon and texts in both languages, and the other way round.
RINGPATH_CHECK(EveryItemIsComplete)
{
    LoadAll();
    for (const auto& [type, items] : PrefabManager::itemSOPrefabs())
        for (const auto& [name, item] : items) {
            const std::string place = item->DebugName();
            const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), name);
            if (!row)
                Fault(place, "configData/ItemConfig has no row for it");
            else if (row->category != type || EnumName(item->itemType) != type)
                Fault(place, fmt::format("its folder, its type and its row's category must all be {}", type));
            else if (item->itemType == ItemType::装备 && row->unlockResource != EnumName(item->equipSlot))
                Fault(place, "its row names another equipment slot");
            if (!item->icon)
                Fault(place, "it has no icon");
            if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) ||
                name.find_first_of("+_|:&,") != std::string::npos)
                Fault(place, "an item name neither begins with a digit nor holds any of + _ | : & ,");
            if (!item->stackable && item->maxStack != 1)
                Fault(place, "what does not stack has a stack of one");
            for (const std::string_view suffix : LocalN::Item::suffixes)
                ExpectTexts(LocalN::Item::TABLE, name + std::string(suffix), place);
        }
    for (const auto& [id, row] : DataManager::ItemConfigData())
        if (!PrefabManager::GetItemData(id))
            Fault("configData/ItemConfig " + id, "there is no item definition of that name");
    if (ItemLibrary::Items().size() != PrefabManager::itemSOCacheFromName().size())
        Fault("ScriptableObjects/ItemSO", "every item definition lies in the folder of its type");
    std::map<const Object*, std::string> icons;
    for (const auto& [name, item] : PrefabManager::itemSOCacheFromName())
        if (item->icon)
            if (const auto [entry, added] = icons.emplace(item->icon.Get(), name); !added)
                Fault(item->DebugName(), fmt::format("it shares its icon with {}", entry->second));
}

/// Each screen fills an item's description with its own choice of the modifiers' numbers: the tooltip and the equipment
/// bench count rounds after "@", the enchanting bench does not, and the shops and the benches of food and remedies take
/// every number. A placeholder left without a number shows the whole text raw, so each must have one on every screen
/// that shows the item.
RINGPATH_CHECK(EveryDescriptionFills)
{
    LoadAll();
    static const Regex placeholder(R"(\{\d+)");
    for (const auto& [name, item] : PrefabManager::itemSOCacheFromName()) {
        const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), name);
        if (!row)
            continue;
        const auto quality = static_cast<BlueprintQuality>(row->defaultQuality);
        std::vector<std::pair<DescribeNumbers, std::string_view>> screens{
            {DescribeNumbers::AfterColonAndRounds, "the tooltip"}};
        if (item->itemType == ItemType::装备)
            screens.emplace_back(DescribeNumbers::AfterColon, "the enchanting bench");
        if (item->itemType == ItemType::装备 || item->itemType == ItemType::消耗品)
            screens.emplace_back(DescribeNumbers::Every, "the shops");
        for (const auto& [numbers, screen] : screens)
            if (placeholder.IsMatch(ItemDescription::Describe(item, numbers, quality)))
                Fault(item->DebugName(),
                      fmt::format("its description keeps a placeholder without a number on {}", screen));
    }
}

/// Every key that the screens ask for is in the interface table, in both languages.
RINGPATH_CHECK(EveryTextIsTranslated)
{
    LocalizationManager::Init();
    std::vector<std::string> keys(LocalN::UI::keys.begin(), LocalN::UI::keys.end());
    for (const PropertyType property : EnumValues<PropertyType>())
        keys.push_back(fmt::format("prop_{}", property));
    for (const HeroSlotType slot : EnumValues<HeroSlotType>())
        keys.push_back(fmt::format("slot_{}", slot));
    for (const char* buff : buffNames)
        keys.push_back(fmt::format("buff_{}", buff));
    for (const std::string& key : keys)
        ExpectTexts(LocalN::UI::TABLE, key, "LocalizationCSV/UI");
    for (const auto& [table, texts] : LocalizationManager::allTables())
        for (const auto& [key, byLanguage] : texts)
            ExpectTexts(table, key, "LocalizationCSV/" + table);
}

/// Each quality has a frame of its own, and an empty slot one more.
RINGPATH_CHECK(EveryQualityHasAFrame)
{
    for (const BlueprintQuality quality : EnumValues<BlueprintQuality>())
        if (!BlueprintQualityHelper::GetQualityFrameSprite(quality))
            Fault("Sprites/等级框", fmt::format("there is no frame for {}", quality));
    if (!BlueprintQualityHelper::GetEmptyFrameSprite())
        Fault("Sprites/等级框", "there is no frame for an empty slot");
}

} // namespace ringpath::check
