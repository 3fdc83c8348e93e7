// Loading the configuration tables.
#include "game/config/DataManager.h"

#include "engine/core/Error.h"
#include "engine/core/Store.h"
#include "engine/scene/Resources.h"

namespace ringpath::game {

// Loads the six tables into one `Tables` object in the `Store`, which the lookups in the header
// read too. `Init` walks two parallel lists, handing each reader its table's name, and the readers
// all end in the generic `Read`, which turns rows into shared constant records. `Init` has to run
// before any lookup, since until then the tables are empty.
DataManager::Tables& DataManager::Get()
{
    return Store::Get<Tables>();
}

const std::vector<std::string>& DataManager::listName()
{
    static const std::vector<std::string> names{"BuildFormulaConfig", "CraftFormulaConfig", "ItemConfig",
                                                "ItemDropConfig",     "WeaponDropConfig",   "WeaponFormulaConfig"};
    return names;
}

const std::vector<DataManager::ReadDataFunction>& DataManager::listFunction()
{
    // Matched with `listName` by position alone, so a change to one list needs the same change in
    // the other.
    static const std::vector<ReadDataFunction> readers{ReadBuildFormulaConfig, ReadCraftFormulaConfig,
                                                       ReadItemConfig,         ReadItemDropConfig,
                                                       ReadWeaponDropConfig,   ReadWeaponFormulaConfig};
    return readers;
}

void DataManager::Init()
{
    for (std::size_t index = 0; index < listFunction().size(); ++index)
        listFunction()[index](listName()[index]);
}

// The member pointer selects the table to fill at compile time, and its type must agree with
// `Record`.
template <class Record, DataManager::Table<Record> DataManager::Tables::* table>
void DataManager::Read(const std::string& tableName)
{
    const std::string resource = fmt::format(fmt::runtime(path), tableName);
    const std::optional<std::string> text = Resources::LoadText(resource);
    if (!text)
        throw Error(fmt::format("{}: the table is missing", resource));
    Table<Record>& into = Get().*table;
    ConfigRow::ForEachRow(resource, *text, [&](const ConfigRow& row) {
        // The record is built before the insertion, so a faulty row throws without leaving an
        // entry.
        auto record = std::make_shared<const Record>(row);
        // The message takes the identifier from the row, because `record` may already have been
        // moved from.
        if (!into.emplace(record->ID, std::move(record)).second)
            throw FormatError(fmt::format("{}: \"{}\" is already a row of this table", row.Place(0), row.Text(0)));
    });
}

// The readers are plain functions of one signature, so that `listFunction` can hold them as
// pointers.
void DataManager::ReadBuildFormulaConfig(const std::string& tableName)
{
    Read<BuildFormulaConfig, &Tables::buildFormulas>(tableName);
}

void DataManager::ReadCraftFormulaConfig(const std::string& tableName)
{
    Read<CraftFormulaConfig, &Tables::craftFormulas>(tableName);
}

void DataManager::ReadItemConfig(const std::string& tableName)
{
    Read<ItemConfig, &Tables::items>(tableName);
}

void DataManager::ReadItemDropConfig(const std::string& tableName)
{
    Read<ItemDropConfig, &Tables::itemDrops>(tableName);
}

void DataManager::ReadWeaponDropConfig(const std::string& tableName)
{
    Read<WeaponDropConfig, &Tables::weaponDrops>(tableName);
}

void DataManager::ReadWeaponFormulaConfig(const std::string& tableName)
{
    Read<WeaponFormulaConfig, &Tables::weaponFormulas>(tableName);
}

} // namespace ringpath::game
