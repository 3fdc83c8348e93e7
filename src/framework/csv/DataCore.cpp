/*
 * Loads named tables and indexes each by its header row and first column. Add fills the four maps
 * together under one table name, and a lookup turns the two keys into positions before it reads
 * the grid.
 */
#include "framework/csv/DataCore.h"

#include "framework/csv/CSVTools.h"

namespace ringpath::framework::Qor {
namespace {

void Record(DataCore::Index& index, const std::optional<std::string>& key, int position, std::string_view what)
{
    // A missing key is passed over, so its row or column stays in the grid but cannot be found by
    // key.
    if (key && !index.emplace(*key, position).second)
        throw Error(fmt::format("[DataCore] the {} \"{}\" repeats", what, *key));
}

template <class Value>
const Value& Look(const OrderedMap<std::string, Value>& map, std::string_view key, std::string_view what)
{
    const Value* value = Find(map, key);
    if (!value)
        throw Error(fmt::format("[DataCore] there is no {} \"{}\"", what, key));
    return *value;
}

} // namespace

void DataCore::Init(const std::vector<Ref<TextAsset>>& textAssetArray)
{
    // Built apart and moved in at the end, so an Error on the way leaves this object unchanged.
    DataCore fresh;
    for (const Ref<TextAsset> table : textAssetArray)
        fresh.Add(*table);
    *this = std::move(fresh);
}

void DataCore::Add(const TextAsset& table)
{
    const std::string name = table.Name();
    Record(tableIndex, name, static_cast<int>(tableIndex.size()), "table");

    const CsvGrid& grid = data[name] = CSVTools::SplitCsvGrid(table.text, "0");
    Index& columns = xIndex[name];
    Index& rows = yIndex[name];
    for (int column = 0; column < grid.Columns(); ++column)
        Record(columns, grid.Cell(column, 0), column, name + " column");
    // Row 0 is indexed too, so the corner cell is both a row key and a column key.
    for (int row = 0; row < grid.Rows(); ++row)
        Record(rows, grid.Cell(0, row), row, name + " row");
}

const CsvGrid& DataCore::operator[](std::string_view table) const
{
    return Look(data, table, "table");
}

std::optional<std::string> DataCore::operator()(std::string_view table, std::string_view y, std::string_view x) const
{
    const CsvGrid& grid = (*this)[table];
    // The table lookup above has already failed for an unknown name, so both indexes exist here.
    return grid.Cell(Look(xIndex.at(table), x, "column"), Look(yIndex.at(table), y, "row"));
}

} // namespace ringpath::framework::Qor
