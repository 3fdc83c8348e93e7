#pragma once

#include "engine/core/Ordered.h"
#include "game/config/ConfigRecords.h"

#include <memory>

namespace ringpath::game {

/// The six ampersand-separated configuration tables, read once at start-up into dictionaries keyed by each row's first
/// column, in the order of the rows. Everything else only reads them. A missing table ends `Init` with an `Error`, and
/// a faulty row with a `FormatError` naming its table, line and column; the rows and tables read before it stay.
class DataManager {
public:
    template <class Record>
    using Table = OrderedMap<std::string, std::shared_ptr<const Record>>;
    using ReadDataFunction = void (*)(const std::string& tableName);

    /// "configData/{0}", with the table's name in place of "{0}".
    static constexpr std::string_view path = "configData/{0}";

    /// The six table names and their readers, in loading order.
    static const std::vector<std::string>& listName();
    static const std::vector<ReadDataFunction>& listFunction();

    /// Reads the six tables. Once per process: a second run would meet every identifier again.
    static void Init();

    static const Table<BuildFormulaConfig>& BuildFormulaConfigData() { return Get().buildFormulas; }
    static const Table<CraftFormulaConfig>& CraftFormulaConfigData() { return Get().craftFormulas; }
    static const Table<ItemConfig>& ItemConfigData() { return Get().items; }
    static const Table<ItemDropConfig>& ItemDropConfigData() { return Get().itemDrops; }
    static const Table<WeaponDropConfig>& WeaponDropConfigData() { return Get().weaponDrops; }
    static const Table<WeaponFormulaConfig>& WeaponFormulaConfigData() { return Get().weaponFormulas; }

    /// The record of that identifier in a table, or null.
    template <class Record>
    static const Record* Find(const Table<Record>& table, std::string_view id)
    {
        const auto entry = table.find(id);
        return entry == table.end() ? nullptr : entry->second.get();
    }

private:
    struct Tables {
        Table<BuildFormulaConfig> buildFormulas;
        Table<CraftFormulaConfig> craftFormulas;
        Table<ItemConfig> items;
        Table<ItemDropConfig> itemDrops;
        Table<WeaponDropConfig> weaponDrops;
        Table<WeaponFormulaConfig> weaponFormulas;
    };

    static Tables& Get();

    template <class Record, Table<Record> Tables::* table>
    static void Read(const std::string& tableName);

    static void ReadBuildFormulaConfig(const std::string& tableName);
    static void ReadCraftFormulaConfig(const std::string& tableName);
    static void ReadItemConfig(const std::string& tableName);
    static void ReadItemDropConfig(const std::string& tableName);
    static void ReadWeaponDropConfig(const std::string& tableName);
    static void ReadWeaponFormulaConfig(const std::string& tableName);
};

} // namespace ringpath::game
