#pragma once

#include "engine/core/Namespace.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

/// One row of an ampersand-separated configuration table, which its record reads column by column. A field that the
/// row lacks or that does not parse is a `FormatError` naming the table, the line and the column (both from 1).
class ConfigRow {
public:
    ConfigRow(std::string table, int line, std::vector<std::string> fields);

    const std::string& Text(int column) const;
    /// 32-bit, with a sign and white space around allowed.
    int Int(int column) const;
    /// A decimal point, an exponent, and commas that only group digits ("1,5" is fifteen).
    float Float(int column) const;
    /// "True" or "False", in any case.
    bool Bool(int column) const;

    /// Fills the fields from consecutive columns, beginning at `first`, each as its type reads.
    template <class... Fields>
    void ReadColumns(int first, Fields&... fields) const
    {
        int column = first;
        (Read(column++, fields), ...);
    }

    const std::string& Table() const { return table; }
    int Line() const { return line; }
    const std::vector<std::string>& Fields() const { return fields; }
    /// "configData/ItemConfig:12:7", for messages about this row's field.
    std::string Place(int column) const;

    /// Splits a text at CR LF, CR and LF, keeping empty lines.
    static std::vector<std::string> SplitLines(std::string_view text);
    /// Calls `readRow` for every row up to the first empty line, skipping those whose first field is empty.
    template <class ReadRow>
    static void ForEachRow(const std::string& table, std::string_view text, ReadRow readRow)
    {
        const std::vector<std::string> lines = SplitLines(text);
        for (int index = 0; index < static_cast<int>(lines.size()) && !lines[index].empty(); ++index) {
            ConfigRow row(table, index + 1, SplitFields(lines[index]));
            if (!row.Fields().front().empty())
                readRow(row);
        }
    }

private:
    static std::vector<std::string> SplitFields(std::string_view line);
    void Read(int column, std::string& into) const { into = Text(column); }
    void Read(int column, int& into) const { into = Int(column); }
    void Read(int column, float& into) const { into = Float(column); }
    void Read(int column, bool& into) const { into = Bool(column); }
    /// Split at "|", empty parts kept.
    void Read(int column, std::vector<std::string>& into) const;
    template <class T, std::optional<T> (*parse)(std::string_view)>
    T Parsed(int column, std::string_view kind) const;

    std::string table;
    int line;
    std::vector<std::string> fields;
};

/// Splits one line of a comma-separated table. A double quote opens or closes a quoted part, in which commas belong to
/// the cell; inside one, two quotes in a row stand for one when `doubledQuoteIsQuote`, and otherwise for nothing.
std::vector<std::string> SplitQuotedLine(std::string_view line, bool doubledQuoteIsQuote);

} // namespace ringpath::game
