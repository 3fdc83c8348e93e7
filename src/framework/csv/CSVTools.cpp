/*
 * Turns comma-separated text into a CsvGrid, builds ordered dictionaries from such grids, and
 * finds and reads the files. SplitCsvGrid cuts the text into lines, SplitCsvLine cuts a line into
 * raw cells, and only then are the cells unescaped and the blank edges dropped. That order
 * matters, because the edge test compares cells with the replacement for empty quoted values,
 * which unescaping puts in. No state is kept between calls.
 */
#include "framework/csv/CSVTools.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace ringpath::framework {
namespace {

constexpr std::size_t npos = std::string_view::npos;

/// Where the quoted cell at the start of the text ends, or `npos` when it starts with none. A quoted cell is never
/// empty, and one that is left open ends at its last doubled quote.
std::size_t FindClosingQuote(std::string_view text)
{
    if (!text.starts_with('"'))
        return npos;
    std::size_t closing = npos;
    for (std::size_t quote = text.find('"', 1); quote != npos; quote = text.find('"', quote + 2)) {
        // A quote at position 1 closes nothing or begins a doubled quote, so it is not recorded.
        // In "a""b",c the quote at 2 is doubled and skipped as a pair, and the one at 5 ends the
        // cell.
        if (quote > 1)
            closing = quote;
        if (text.substr(quote, 2) != R"("")")
            break;
    }
    return closing;
}

std::string Unescape(std::string_view cell, std::string_view emptyStr)
{
    // An empty quoted value arrives as its two quotes, since FindClosingQuote finds no end for it.
    // They collapse into the single quote that the next line tests for.
    const std::string text = Text::Replace(Text::Replace(cell, R"("")", "\""), "\\n", "\n");
    return text == "\"" ? std::string(emptyStr) : text;
}

void DropBlankEdges(std::vector<CsvGrid::Line>& lines, std::string_view emptyStr)
{
    std::size_t rows = 0;
    std::size_t columns = 0;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        for (std::size_t column = 0; column < lines[row].size(); ++column) {
            // With "0" as the replacement, a cell written as a plain 0 also counts as blank here.
            if (const std::string& cell = lines[row][column]; cell != emptyStr && !Text::IsBlank(cell)) {
                rows = row + 1;
                columns = std::max(columns, column + 1);
            }
        }
    }
    lines.resize(rows);
    // Lines are only ever cut, never padded, so a short line keeps its missing cells.
    for (CsvGrid::Line& line : lines)
        line.resize(std::min(line.size(), columns));
}

CSVTools::Dictionary ColumnByFirstCell(const CsvGrid& grid, int column, int firstRow)
{
    CSVTools::Dictionary values;
    // A grid from SplitCsvGrid that has rows also has a column 0, so Cell does not throw here; it
    // gives none for an empty line, which is skipped.
    for (int row = firstRow; row < grid.Rows(); ++row)
        if (const auto key = grid.Cell(0, row))
            values[*key] = grid.CellOrEmpty(column, row);
    return values;
}

} // namespace

CsvGrid CSVTools::SplitCsvGrid(std::string_view csvText, std::string_view emptyStr)
{
    std::vector<CsvGrid::Line> lines;
    // The pair is replaced before the lone carriage return, or each Windows line break would count
    // as two.
    for (const std::string& line : Text::Split(Text::Replace(Text::Replace(csvText, "\r\n", "\n"), "\r", "\n"), "\n"))
        for (std::string& cell : lines.emplace_back(SplitCsvLine(line)))
            cell = Unescape(cell, emptyStr);
    DropBlankEdges(lines, emptyStr);
    return CsvGrid(std::move(lines));
}

std::vector<std::string> CSVTools::SplitCsvLine(std::string_view line)
{
    std::vector<std::string> cells;
    while (!line.empty()) {
        const std::size_t closing = FindClosingQuote(line);
        const bool isQuoted = closing != npos;
        const std::size_t end = isQuoted ? closing + 1 : std::min(line.find_first_of(",\r\n"), line.size());
        cells.emplace_back(isQuoted ? line.substr(1, closing - 1) : line.substr(0, end));
        line.remove_prefix(end);
        // Takes the comma after a cell, or the separator itself when the cell was empty, so every
        // pass shortens the line. For a,,b the passes give a, an empty cell and b.
        if (end == 0 || line.starts_with(','))
            line.remove_prefix(1);
    }
    return cells;
}

std::string CSVTools::ReadCSVFile(const Path& file)
{
    return Text::FromFileContents(Files::Read(file));
}

std::vector<std::string> CSVTools::GetAllCSVFilePath(const Path& folder, bool includeSubFolders)
{
    std::vector<std::string> paths;
    if (!std::filesystem::is_directory(folder))
        return paths;

    const auto collect = [&](const Path& from) {
        for (const FileInfo& file : Files::List(from, "*.csv"))
            paths.push_back(Text::Replace(file.path.string(), "\\", "/"));
    };
    // The recursive iterator visits what lies below the folder but not the folder itself, so that
    // is collected separately.
    collect(folder);
    if (includeSubFolders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_directory())
                collect(entry.path());
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

CSVTools::Dictionary CSVTools::BuildDictionary(const CsvGrid& grid)
{
    return ColumnByFirstCell(grid, 1, 0);
}

OrderedMap<std::string, CSVTools::Dictionary> CSVTools::Build3DDictionary(const CsvGrid& grid)
{
    OrderedMap<std::string, Dictionary> columns;
    // A grid without rows has no columns either, so row 0 exists whenever this loop runs.
    for (int column = 1; column < grid.Columns(); ++column)
        if (const auto header = grid.Cell(column, 0))
            columns[*header] = ColumnByFirstCell(grid, column, 1);
    return columns;
}

void CSVTools::DebugOutputGrid(const CsvGrid& grid)
{
    std::string text;
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column)
            text += grid.CellOrEmpty(column, row) + "|";
        text += "\n";
    }
    Log::Info(text);
}

} // namespace ringpath::framework
