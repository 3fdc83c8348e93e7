#pragma once

#include "engine/storage/KeyValueFile.h"

#include <memory>
#include <typeinfo>

namespace ringpath::game {

/// A module's state as the saves hold it: the fields of a record, tagged with the record's type. The fields are read
/// into a record only by someone who knows the type, so an entry of a type that this build lacks passes through.
/// Copies share one unchangeable record.
class SavedRecord {
public:
    /// None: a module that has no state to give.
    SavedRecord() = default;
    SavedRecord(std::string type, Data fields);
    /// Fields that lie within a larger document, which the record keeps alive instead of copying them.
    SavedRecord(std::string type, const Data& fields, std::shared_ptr<const void> document);

    template <class T>
    static SavedRecord Of(const T& record)
    {
        return {KeyValueFile::TagOf<T>(), ToData(record)};
    }

    bool IsEmpty() const { return !stored; }
    /// Empty for none.
    const std::string& Type() const;
    const Data& Fields() const;

    template <class T>
    bool Is() const
    {
        return !IsEmpty() && Type() == KeyValueFile::TagOf<T>();
    }

    /// A `FormatError` when it is none, of another type, or does not read as a T. It is read once, and lives as long
    /// as the last copy of this record.
    template <class T>
    const T& As() const
    {
        if (!Is<T>())
            throw FormatError(fmt::format("a record of type \"{}\" is not a {}", Type(), KeyValueFile::TagOf<T>()));
        if (stored->readAs != &typeid(T)) {
            stored->read = std::make_shared<const T>(FromData<T>(Fields()));
            stored->readAs = &typeid(T);
        }
        return *static_cast<const T*>(stored->read.get());
    }

    /// Makes a record type known, so that a record of it whose fields do not read can be told from one of a type that
    /// this build lacks. Each module's record type is made known before `main`.
    template <class T>
    static bool Know()
    {
        return KnowType(KeyValueFile::TagOf<T>(), [](const SavedRecord& record) { record.As<T>(); });
    }
    /// Throws `FormatError` when the type is known and the fields do not read as it.
    void CheckReadable() const;

    /// For the log, after a heading: readable, not for reading back. A record of many items makes a long line, which
    /// is built without a second copy.
    std::string ToIndentedJson(std::string_view heading = {}) const;

private:
    static bool KnowType(std::string type, void (*read)(const SavedRecord&));

    struct Stored {
        std::string type;
        Data owned;
        std::shared_ptr<const void> document;
        const Data* fields = &owned;
        // What the fields last read as.
        mutable std::shared_ptr<const void> read;
        mutable const std::type_info* readAs = nullptr;
    };
    std::shared_ptr<const Stored> stored;
};

} // namespace ringpath::game
