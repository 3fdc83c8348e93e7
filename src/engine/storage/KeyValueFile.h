#pragma once

#include "engine/core/TypeName.h"
#include "engine/core/ValueCodec.h"
#include "engine/storage/Files.h"

namespace ringpath::engine {

/// Values under keys, each tagged with its type, which are saved and loaded as one JSON document:
///
///     {"version":1,"checksum":"…","entries":{"Hero":{"type":"HeroSaveData","value":{…}}}}
///
/// The checksum is the SHA-256 of the entries' text. A file without one, written by hand, is read unchecked.
class KeyValueFile {
public:
    /// Throws `FileError` when the file is absent or cannot be read, and `FormatError` when it is damaged.
    static KeyValueFile Load(const Path& file);
    static KeyValueFile Parse(std::string_view json);
    /// All or nothing, as `Files::Write` is.
    void Save(const Path& file) const;
    std::string Serialize() const;

    /// In the order in which they were first set.
    std::vector<std::string> Keys() const;
    bool Has(std::string_view key) const { return entries.Find(key) != nullptr; }
    /// Returns whether it was there.
    bool Remove(std::string_view key);

    /// The tag is the type's own name, so renaming a saved record orphans its entries.
    template <class T>
    void Set(std::string_view key, const T& value)
    {
        SetTagged(key, TagOf<T>(), ToData(value));
    }

    template <class T>
    bool Holds(std::string_view key) const
    {
        return Has(key) && TagAt(key) == TagOf<T>();
    }

    /// A `FormatError` when the entry is absent, has another type, or does not read as its type.
    template <class T>
    T Get(std::string_view key) const
    {
        RequireTag(key, TagOf<T>());
        return FromData<T>(ValueAt(key));
    }

    // For a caller that learns the type from the file. An absent key is a `FormatError`.
    const std::string& TagAt(std::string_view key) const;
    const Data& ValueAt(std::string_view key) const;
    void SetTagged(std::string_view key, std::string tag, Data value);

    template <class T>
    static std::string TagOf()
    {
        static_assert(boost::describe::has_describe_members<T>::value || std::is_arithmetic_v<T> ||
                          std::same_as<T, std::string>,
                      "an entry is a record, a number or a std::string");
        return std::same_as<T, std::string> ? "string" : TypeName(typeid(T));
    }

private:
    const Data& EntryAt(std::string_view key) const;
    void RequireTag(std::string_view key, std::string_view tag) const;

    Data entries = Data::Map();
};

} // namespace ringpath::engine
