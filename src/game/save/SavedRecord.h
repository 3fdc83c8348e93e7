#pragma once

#include "engine/storage/KeyValueFile.h"

#include <memory>

namespace ringpath::game {

/// A module's state as the saves hold it: the fields of a record, tagged with the record's type. The fields are read
/// into a record only by someone who knows the type, so an entry of a type that this build lacks passes through.
/// Copies share one unchangeable record.
class SavedRecord {
public:
    /// None: a module that has no state to give.
    SavedRecord() = default;
    SavedRecord(std::string type, Data fields);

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

    /// A `FormatError` when it is none, of another type, or does not read as a T.
    template <class T>
    T As() const
    {
        if (!Is<T>())
            throw FormatError(fmt::format("a record of type \"{}\" is not a {}", Type(), KeyValueFile::TagOf<T>()));
        return FromData<T>(Fields());
    }

    /// For the log: readable, not for reading back.
    std::string ToIndentedJson() const;

private:
    struct Stored {
        std::string type;
        Data fields;
    };
    std::shared_ptr<const Stored> stored;
};

} // namespace ringpath::game
