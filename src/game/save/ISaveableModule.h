#pragma once

#include "game/save/SavedRecord.h"

namespace ringpath::game {

/// What the save manager knows of a part of the game state that is saved: its identifier, and how to take its state
/// as a record and give it one.
class ISaveableModule {
public:
    virtual ~ISaveableModule() = default;

    /// The key of its pending record and of its entry in a snapshot.
    virtual std::string ModuleID() const = 0;
    /// A fresh record of the current state, or none.
    virtual SavedRecord CaptureData() = 0;
    /// Replaces the state; a record of another type is refused with a warning.
    virtual void ApplyData(const SavedRecord& data) = 0;

    /// Whether `ApplyData` would take this record: of its type, and readable as it.
    virtual bool Accepts(const SavedRecord& data) const = 0;
    /// False until its first restore has returned. Until then its state is not yet its own, and saves keep the
    /// pending record in its place.
    virtual bool IsReadyForCapture() const = 0;
};

} // namespace ringpath::game
