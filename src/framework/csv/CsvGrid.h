#pragma once

#include "engine/core/Namespace.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::framework {

/// The cells of a table, by column and then row. A cell that its line does not reach is missing.
class CsvGrid {
public:
    using Line = std::vector<std::string>;

    CsvGrid() = default;
    /// It is as wide as its longest line.
    explicit CsvGrid(std::vector<Line> lines);

    int Columns() const { return columns; }
    int Rows() const { return static_cast<int>(lines.size()); }

    /// None for a missing cell. A place outside the grid is an `Error`.
    std::optional<std::string> Cell(int column, int row) const;
    /// "" for a missing cell and for any place outside the grid, so an absent column reads as empty.
    std::string CellOrEmpty(int column, int row) const;
    /// The rightmost column whose cell in row 0 is exactly this, or -1.
    int FindColumn(std::string_view header) const;

    friend bool operator==(const CsvGrid&, const CsvGrid&) = default;

private:
    const std::string* Find(int column, int row) const;

    std::vector<Line> lines;
    int columns = 0;
};

} // namespace ringpath::framework
