/*
 * Stores lines of unequal length as a table and answers lookups in it. Cell, CellOrEmpty and
 * FindColumn all go through Find, which tells a present cell from a missing one.
 */
#include "framework/csv/CsvGrid.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

namespace ringpath::framework {

CsvGrid::CsvGrid(std::vector<Line> lines) : lines(std::move(lines))
{
    // The parameter of the same name has been moved from, so the member must be named through
    // this.
    for (const Line& line : this->lines)
        columns = std::max(columns, static_cast<int>(line.size()));
}

std::optional<std::string> CsvGrid::Cell(int column, int row) const
{
    if (column < 0 || column >= Columns() || row < 0 || row >= Rows())
        throw Error(
            fmt::format("cell [{}, {}] is outside a table of {} columns and {} rows", column, row, Columns(), Rows()));
    const std::string* cell = Find(column, row);
    return cell ? std::optional(*cell) : std::nullopt;
}

std::string CsvGrid::CellOrEmpty(int column, int row) const
{
    const std::string* cell = Find(column, row);
    return cell ? *cell : "";
}

int CsvGrid::FindColumn(std::string_view header) const
{
    for (int column = columns - 1; column >= 0; --column)
        if (const std::string* cell = Find(column, 0); cell && *cell == header)
            return column;
    return -1;
}

const std::string* CsvGrid::Find(int column, int row) const
{
    // The row is checked before it indexes the lines, and the column against that line's own
    // length, which may be less than the grid's width.
    const bool isThere = row >= 0 && row < Rows() && column >= 0 && column < std::ssize(lines[row]);
    return isThere ? &lines[row][column] : nullptr;
}

} // namespace ringpath::framework
