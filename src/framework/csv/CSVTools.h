#pragma once

#include "engine/core/Ordered.h"
#include "framework/csv/CsvGrid.h"

#include <filesystem>

namespace ringpath::framework {

/// Reads the comma-separated tables. Cells are never trimmed, a comma at the end of a line adds no cell, and a quoted
/// cell cannot span lines: a line break in a cell is written as a backslash and an n.
class CSVTools {
public:
    using Dictionary = OrderedMap<std::string, std::string>;

    /// `emptyStr` takes the place of an empty quoted value. Rows at the bottom and columns at the right that hold only
    /// that or white space are dropped, so a blank text has no rows and no columns.
    static CsvGrid SplitCsvGrid(std::string_view csvText, std::string_view emptyStr = "");
    /// The cells without their outer quotes, and otherwise as they are written.
    static std::vector<std::string> SplitCsvLine(std::string_view line);

    /// As UTF-8, whichever encoding its byte-order mark names.
    static std::string ReadCSVFile(const std::filesystem::path& file);
    /// In order of their paths; none when there is no such folder.
    static std::vector<std::string> GetAllCSVFilePath(const std::filesystem::path& folder, bool includeSubFolders);

    // In these a repeated key replaces the earlier value, a missing key is passed over and a missing value is "".
    /// From column 0 to column 1, the header included.
    static Dictionary BuildDictionary(const CsvGrid& grid);
    /// From each column's header and each row's first cell to the cell where they meet.
    static OrderedMap<std::string, Dictionary> Build3DDictionary(const CsvGrid& grid);

    static void DebugOutputGrid(const CsvGrid& grid);
};

} // namespace ringpath::framework
