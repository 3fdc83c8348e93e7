#pragma once

#include "engine/core/Error.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::engine {

/// A tree of untyped values: what YAML and JSON are parsed into, and what typed fields are read from and written to.
struct Data {
    enum class Kind {
        Null,
        /// Written without quotes: a number, a truth value or, in YAML, any word.
        Bare,
        Quoted,
        List,
        Map,
    };

    static Data Bare(std::string text) { return {.kind = Kind::Bare, .text = std::move(text)}; }
    static Data Quoted(std::string text) { return {.kind = Kind::Quoted, .text = std::move(text)}; }
    static Data List() { return {.kind = Kind::List}; }
    static Data Map() { return {.kind = Kind::Map}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Bare || kind == Kind::Quoted; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    /// A YAML key with nothing after it.
    bool IsBlank() const { return kind == Kind::Bare && text.empty(); }

    /// A map's entry, or null.
    const Data* Find(std::string_view name) const;
    Data* Find(std::string_view name);
    /// Replaces the entry of that name, or adds it at the end.
    Data& Set(std::string name, Data value);
    /// Adds an entry that the caller knows to be new.
    Data& Append(std::string name, Data value);

    /// Throws a `FormatError` that reads "file:line: field: complaint". The field is this entry's key unless given.
    [[noreturn]] void Fail(std::string_view complaint, std::string_view field = {}) const;

    Kind kind = Kind::Null;
    int line = 0;
    /// Its name in the map that holds it.
    std::string key;
    std::string text;
    /// A list's items or a map's entries, in order.
    std::vector<Data> items;
    /// Null for data that was not authored.
    std::shared_ptr<const std::string> file;
};

/// Deeper nesting is refused by the parsers, so that walking a tree cannot exhaust the stack.
constexpr std::size_t maxDataDepth = 128;

} // namespace ringpath::engine
