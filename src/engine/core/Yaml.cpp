/*
 * Builds a tree of `Data` by pulling events from libyaml one at a time. `Document` steps over the
 * stream and document markers, and `Value` recurses through `List` and `Map`. They all share the
 * one current event: a value is read with `event` on its first event and leaves it on its last, so
 * whoever called must advance before reading on.
 */
#include "engine/core/Yaml.h"

#include <yaml.h>

#include <algorithm>

namespace ringpath::engine {
namespace {

class Parser {
public:
    Parser(std::string_view text, std::string fileName)
        : text(text), file(std::make_shared<const std::string>(std::move(fileName)))
    {
        yaml_parser_initialize(&parser);
        // libyaml keeps this pointer and does not copy the text, so the text must outlive the
        // parser. An empty view may point to null, which libyaml does not accept.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                     text.size());
    }

    // A copy would free the same libyaml buffers a second time.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    ~Parser()
    {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    Data Document()
    {
        // This takes the start of the stream. The next event starts a document, or ends the stream
        // when the text holds no value at all.
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT)
            return Here(Data::Kind::Null);
        Advance();
        Data document = Value(0);
        // This takes the end of the document, so that a second document shows up as anything but
        // the end of the stream.
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT)
            Here(Data::Kind::Null).Fail("a file holds one document");
        return document;
    }

private:
    yaml_event_type_t Advance()
    {
        // Frees the strings of the previous event, so whatever is still needed from it must be
        // copied before advancing. The first call finds a zeroed event, which is harmless to
        // delete.
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) {
            // A fault in the encoding comes with an offset in place of a line.
            const auto line = parser.error == YAML_READER_ERROR
                                  ? std::ranges::count(text.substr(0, parser.problem_offset), '\n')
                                  : static_cast<long>(parser.problem_mark.line);
            Data{.line = static_cast<int>(line) + 1, .file = file}.Fail(parser.problem ? parser.problem : "bad YAML");
        }
        return event.type;
    }

    Data Here(Data::Kind kind) const
    {
        return {.kind = kind, .line = static_cast<int>(event.start_mark.line) + 1, .file = file};
    }

    Data Value(std::size_t depth)
    {
        // The root has depth 0, and keys count as one deeper than their map, just as values do.
        // The limit keeps the recursion from using up the stack.
        if (depth > maxDataDepth)
            Here(Data::Kind::Null).Fail("nested too deeply");
        switch (event.type) {
        case YAML_SCALAR_EVENT: return Scalar();
        case YAML_SEQUENCE_START_EVENT: return List(depth);
        case YAML_MAPPING_START_EVENT: return Map(depth);
        default: Here(Data::Kind::Null).Fail("aliases are not read: use a parameter or a theme token");
        }
    }

    Data Scalar() const
    {
        const auto& scalar = event.data.scalar;
        Data data = Here(scalar.style == YAML_PLAIN_SCALAR_STYLE ? Data::Kind::Bare : Data::Kind::Quoted);
        data.text.assign(reinterpret_cast<const char*>(scalar.value), scalar.length);
        // Only plain words can be null: a quoted "null" stays text, and so does `NULL`, since the
        // case must match.
        if (data.kind == Data::Kind::Bare && (data.text == "~" || data.text == "null"))
            data.kind = Data::Kind::Null;
        return data;
    }

    Data List(std::size_t depth)
    {
        Data list = Here(Data::Kind::List);
        while (Advance() != YAML_SEQUENCE_END_EVENT)
            list.items.push_back(Value(depth + 1));
        return list;
    }

    Data Map(std::size_t depth)
    {
        Data map = Here(Data::Kind::Map);
        while (Advance() != YAML_MAPPING_END_EVENT) {
            Data key = Value(depth + 1);
            if (!key.IsScalar())
                key.Fail("a key must be a word or a number");
            // Only the text is compared, so `1` and `"1"` are the same key.
            if (map.Find(key.text))
                key.Fail("stands twice", key.text);
            Advance();
            map.Append(std::move(key.text), Value(depth + 1)).line = key.line;
        }
        return map;
    }

    std::string_view text;
    std::shared_ptr<const std::string> file;
    yaml_parser_t parser{};
    yaml_event_t event{};
};

} // namespace

Data ParseYaml(std::string_view text, std::string fileName)
{
    return Parser(text, std::move(fileName)).Document();
}

} // namespace ringpath::engine
