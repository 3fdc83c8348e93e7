#pragma once

#include "framework/component/QorBehaviour.h"
#include "game/save/ISaveableModule.h"

namespace ringpath::game {

/// The bookkeeping that every save module shares, whatever its record: it registers when created, restores once
/// before its first frame, and hands its state to the pending data when destroyed. Modules derive from
/// `BaseSaveModule<T>`; one that replaces a hook calls this one's within its own.
class SaveModule : public QorBehaviour, public ISaveableModule {
public:
    /// The restore that a module's first frame makes; a module that is needed earlier calls it itself.
    virtual void TryRestoreData() = 0;
    /// Restores anew, from the pending data or the defaults.
    void ForceReload();

    bool HasRestored() const { return hasRestored; }
    bool IsReadyForCapture() const final { return isSettled; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// A record of the current state, without the log line of a capture.
    virtual SavedRecord CaptureQuietly() = 0;

    /// A record has been applied, by a restore or from outside.
    bool hasRestored = false;
    /// The first restore or apply has returned, so the state is the module's own.
    bool isSettled = false;

    RINGPATH_FIELDS(SaveModule, QorBehaviour)
};

} // namespace ringpath::game
