/*
 * Converts between JSON text and a tree of `Data`. For reading, the library's parser sends events
 * to a `TreeBuilder`, which keeps unfinished values on one stack and folds them into their
 * container when it closes, until only the root is left to take. For writing, a `Writer` walks the
 * tree recursively and appends to a single string. Numbers and booleans travel as text in both
 * directions, so digits are not changed by a round trip through binary.
 */
#include "engine/core/Json.h"

#include "engine/core/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ringpath::engine {
namespace {

/// Receives the JSON library's parsing events; the method names are the library's.
class TreeBuilder {
public:
    Data Take() { return std::move(values.back()); }

    bool null() { return Add(Data::Kind::Null, {}); }
    bool boolean(bool value) { return Add(Data::Kind::Bare, value ? "true" : "false"); }
    bool number_integer(std::int64_t value) { return Add(Data::Kind::Bare, fmt::format_int(value).c_str()); }
    bool number_unsigned(std::uint64_t value) { return Add(Data::Kind::Bare, fmt::format_int(value).c_str()); }
    // The double is ignored in favour of the source digits, so 1.10 does not turn into 1.1.
    // Integers too large for 64 bits also arrive here.
    bool number_float(double, const std::string& digits)
    {
        Add(Data::Kind::Bare, digits);
        // The library has put the locale's decimal mark in.
        std::ranges::replace(values.back().text, ',', '.');
        return true;
    }
    bool string(std::string& value) { return Add(Data::Kind::Quoted, value); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Data::Kind::Map); }
    bool start_array(std::size_t) { return Open(Data::Kind::List); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name)
    {
        nextKey = name;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const std::exception&)
    {
        // Throwing ends the parse at once, so `ParseJson` need not look at the parser's result.
        throw FormatError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    bool Add(Data::Kind kind, std::string_view text)
    {
        Data& value = values.emplace_back();
        value.kind = kind;
        value.text = text;
        // The swap also empties `nextKey`, so a list item that follows does not inherit the key of
        // an earlier entry.
        value.key.swap(nextKey);
        return true;
    }

    bool Open(Data::Kind kind)
    {
        // Tested before the container is added, so at most `maxDataDepth` are open at once. This
        // also bounds the recursion of `Writer` over a parsed tree.
        if (openAt.size() >= maxDataDepth)
            throw FormatError("JSON is nested too deeply");
        Add(kind, {});
        // An index, because the vector may move its values as it grows. It is that of the first
        // item, one past the container: for [7, 8] at the root the container is 0 and this is 1.
        openAt.push_back(static_cast<std::ptrdiff_t>(values.size()));
        return true;
    }

    /// Items wait on one stack until their number is known, so that each container is allocated once.
    bool Close()
    {
        // For [7, 8] this moves values 1 and 2 into value 0 and leaves only value 0 on the stack.
        // An empty container has `first` at the end and gets no items.
        const auto first = values.begin() + openAt.back();
        std::prev(first)->items.assign(std::move_iterator(first), std::move_iterator(values.end()));
        values.erase(first, values.end());
        openAt.pop_back();
        return true;
    }

    std::vector<Data> values;
    std::vector<std::ptrdiff_t> openAt;
    std::string nextKey;
};

/// The library's own writer would need a second tree, and would print 0.3f as 0.30000001192092896.
class Writer {
public:
    explicit Writer(JsonStyle style) : isIndented(style == JsonStyle::Indented) {}

    std::string Take() { return std::move(out); }

    void Write(const Data& data, std::size_t depth)
    {
        switch (data.kind) {
        case Data::Kind::Null: out += "null"; break;
        case Data::Kind::Bare: out += data.text; break;
        case Data::Kind::Quoted: Quote(data.text); break;
        case Data::Kind::List: Items(data, '[', ']', depth); break;
        case Data::Kind::Map: Items(data, '{', '}', depth); break;
        }
    }

private:
    void Items(const Data& data, char open, char close, std::size_t depth)
    {
        out += open;
        for (const Data& item : data.items) {
            if (&item != data.items.data())
                out += ',';
            NewLine(depth + 1);
            if (data.IsMap()) {
                Quote(item.key);
                out += isIndented ? ": " : ":";
            }
            Write(item, depth + 1);
        }
        // An empty container stays on one line, as [] or {}, even when indented.
        if (!data.items.empty())
            NewLine(depth);
        out += close;
    }

    void NewLine(std::size_t depth)
    {
        if (isIndented)
            out.append(1, '\n').append(2 * depth, ' ');
    }

    void Quote(const std::string& text)
    {
        // Repairs at most once, provided that what `Repair` returns passes `IsValid`.
        if (!Text::IsValid(text))
            return Quote(Text::Repair(text));
        out += '"';
        for (char byte : text) {
            if (byte == '"' || byte == '\\')
                out.append({'\\', byte});
            else if (byte == '\n')
                out += "\\n";
            else if (static_cast<unsigned char>(byte) < 0x20)
                out += fmt::format("\\u{:04x}", static_cast<int>(byte));
            else
                out += byte;
        }
        out += '"';
    }

    bool isIndented;
    std::string out;
};

} // namespace

Data ParseJson(std::string_view text)
{
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.Take();
}

std::string WriteJson(const Data& data, JsonStyle style)
{
    Writer writer(style);
    writer.Write(data, 0);
    return writer.Take();
}

} // namespace ringpath::engine
