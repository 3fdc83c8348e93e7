#include "engine/scene/Asset.h"
#include "framework/csv/CSVTools.h"
#include "framework/csv/DataCore.h"
#include "fuzz/FuzzOne.h"
#include "support/ScratchFolder.h"

#include <fmt/format.h>

// A comma-separated table file as the content may hold it: decoded as its byte-order mark says, split into cells,
// and put in the table store. When the store takes the table, every cell is found there by its row's first cell and
// its column's header.
namespace ringpath::fuzz {

using namespace framework;

int FuzzOne(const std::uint8_t* data, std::size_t size)
{
    Quiet();
    static const ScratchFolder folder;
    folder.Write("table.csv", AsText(data, size));

    TextAsset table;
    try {
        table.text = CSVTools::ReadCSVFile(folder.Path() / "table.csv");
    } catch (const FormatError&) {
        return 0; // Units of UTF-16 or UTF-32 that do not decode.
    }
    const CsvGrid grid = CSVTools::SplitCsvGrid(table.text, "0");
    CSVTools::BuildDictionary(grid);
    CSVTools::Build3DDictionary(grid);

    Qor::DataCore store;
    try {
        store.Init({&table});
    } catch (const Error&) {
        return 0; // A repeated header or first cell.
    }
    for (int row = 0; row < grid.Rows(); ++row) {
        const std::optional<std::string> key = grid.Cell(0, row);
        for (int column = 0; column < grid.Columns() && key; ++column)
            if (const std::optional<std::string> header = grid.Cell(column, 0))
                Require(store(table.Name(), *key, *header) == grid.Cell(column, row),
                        "a cell is found by its row's first cell and its column's header",
                        fmt::format("row {}, column {}", row, column));
    }
    return 0;
}

} // namespace ringpath::fuzz
