// Reading the fields of a configuration table's rows.
#include "game/config/ConfigRow.h"

#include "engine/core/Error.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace ringpath::game {

namespace {

// Cuts table text into lines and fields, and turns single fields into typed values. The number and
// boolean readers share `Parsed`, which fetches the field through `Text` and throws with its
// `Place` if the parser gives nothing. Comma-separated lines with quotes take a separate path,
// `SplitQuotedLine`, which makes no `ConfigRow`.
std::optional<float> ParseGroupedFloat(std::string_view text)
{
    return ParseFloat(engine::Text::Replace(text, ",", ""));
}

} // namespace

ConfigRow::ConfigRow(std::string table, int line, std::vector<std::string> fields)
    : table(std::move(table)), line(line), fields(std::move(fields))
{}

std::string ConfigRow::Place(int column) const
{
    return fmt::format("{}:{}:{}", table, line, column + 1);
}

const std::string& ConfigRow::Text(int column) const
{
    // Only a row that is too short fails; extra fields are ignored. `column` counts from 0 and
    // must not be negative.
    if (column >= static_cast<int>(fields.size()))
        throw FormatError(
            fmt::format("{}: the row has {} fields, and needs at least {}", Place(column), fields.size(), column + 1));
    return fields[column];
}

template <class T, std::optional<T> (*parse)(std::string_view)>
T ConfigRow::Parsed(int column, std::string_view kind) const
{
    const std::string& field = Text(column);
    // Tests whether a value is there, not the value itself, so 0 and False are accepted.
    if (const std::optional<T> value = parse(field))
        return *value;
    throw FormatError(fmt::format("{}: \"{}\" is no {}", Place(column), field, kind));
}

int ConfigRow::Int(int column) const
{
    return Parsed<int, ParseInt>(column, "whole number");
}

float ConfigRow::Float(int column) const
{
    return Parsed<float, ParseGroupedFloat>(column, "number");
}

bool ConfigRow::Bool(int column) const
{
    return Parsed<bool, ParseBool>(column, "True or False");
}

void ConfigRow::Read(int column, std::vector<std::string>& into) const
{
    into = engine::Text::Split(Text(column), "|");
}

std::vector<std::string> ConfigRow::SplitLines(std::string_view text)
{
    // CR LF has to go first: replacing CR alone would turn each pair into two line ends, and
    // `ForEachRow` would stop at the empty line between them.
    return engine::Text::Split(engine::Text::Replace(engine::Text::Replace(text, "\r\n", "\n"), "\r", "\n"), "\n");
}

std::vector<std::string> ConfigRow::SplitFields(std::string_view line)
{
    return engine::Text::Split(line, "&");
}

std::vector<std::string> SplitQuotedLine(std::string_view line, bool doubledQuoteIsQuote)
{
    // Starts with one cell, so an empty line gives one empty cell and `back()` is valid
    // throughout.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const char character = line[index];
        if (character == '"') {
            // The look-ahead comes before the toggle. With the flag, "a""b" in quotes gives a"b;
            // without it, the middle quotes close and reopen the part, giving ab.
            if (quoted && doubledQuoteIsQuote && index + 1 < line.size() && line[index + 1] == '"') {
                cells.back() += '"';
                ++index;
            } else {
                quoted = !quoted;
            }
        } else if (character == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += character;
        }
    }
    // A quote left open is no error: the rest of the line, commas included, stays in the last
    // cell.
    return cells;
}

} // namespace ringpath::game
