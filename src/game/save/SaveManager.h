#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ordered.h"
#include "engine/scene/Component.h"
#include "game/save/ISaveableModule.h"

#include <functional>

namespace ringpath::game {

/// One snapshot file of a slot.
struct Snapshot {
    std::string fileName;
    DateTime timestamp;
};

/// Owns the save slots: the registry of live save modules, the pending records that carry each module's state
/// across scene changes, and the snapshot files, each of which holds the whole game. A snapshot is written in full
/// to a temporary file and then renamed, so a slot's newest file is always whole; a save that fails says so.
/// Lives on a node of its own, kept across scenes. Main thread only.
class SaveManager : public Component {
public:
    static bool HasInstance();
    /// Finds the manager, or makes one.
    static Ref<SaveManager> Instance();

    int CurrentSlotIndex() const { return currentSlotIndex; }
    /// Clamped to the slots there are.
    void SetCurrentSlot(int index);
    /// Creates the folder when it is missing; `GetSlotPath` does not clamp.
    Path GetCurrentSlotPath() const;
    Path GetSlotPath(int index) const;

    /// The first module of an identifier stays registered; a later one is refused.
    void RegisterModule(ISaveableModule& module);
    /// Only when this very module is the one registered.
    void UnregisterModule(ISaveableModule& module);
    bool IsRegistered(const ISaveableModule& module) const;

    /// Writes a new snapshot of the current slot. `onComplete` runs once after every save, failed ones too, and the
    /// pending data then holds the state either way. The task fails with a `FileError` when nothing was saved.
    Task SaveSnapshotAsync(std::function<void()> onComplete = {});
    /// What a save would write now: the captures of the live modules and the pending records of the rest, which also
    /// become the pending data.
    KeyValueFile CaptureSnapshot();
    /// Reads a snapshot of the current slot into the pending data and the live modules, all of it or nothing: the task
    /// fails and nothing changes when the file is missing, damaged or empty, or when a live module cannot take its
    /// record. `onComplete` runs only after a load.
    Task LoadSnapshotAsync(std::string fileName, std::function<void()> onComplete = {});

    /// Fills empty pending data from the slot's newest whole snapshot first, outside the scene "First".
    template <class T>
    bool TryGetPendingData(std::string_view moduleId, T& data)
    {
        const SavedRecord record = TryGetPendingRecord(moduleId, KeyValueFile::TagOf<T>());
        try {
            if (!record.IsEmpty()) {
                data = record.As<T>();
                return true;
            }
        } catch (const FormatError& error) {
            ReportMissing(moduleId, error.what());
        }
        data = T{};
        return false;
    }
    /// As above, untyped: none, after the not-found line, when the record is absent or of another type.
    SavedRecord TryGetPendingRecord(std::string_view moduleId, std::string_view type);

    /// None leaves the pending record as it was.
    void UpdatePendingData(std::string_view moduleId, SavedRecord data);
    void RemovePendingData(std::string_view moduleId);
    void FlushPendingData();

    /// Newest first; none when the slot has no folder, which is then not made.
    std::vector<Snapshot> GetSnapshots(int slotIndex) const;
    void ClearSlot(int index) const;
    bool DeleteSnapshot(int slotIndex, std::string_view fileName) const;
    /// Whether the slot holds any ".es3" file, named as a snapshot or not.
    bool SlotHasData(int index) const;

    int maxSnapshotsPerSlot = 30;
    int maxSlotCount = 10;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    int ExecutionOrder() const override { return -50; }

private:
    using Records = OrderedMap<std::string, SavedRecord>;

    Path BasePath() const;
    /// Without making it.
    Path SlotFolder(int index) const;
    void WriteSnapshot();
    /// The entries of a snapshot, all of them, or an error that says why they cannot be taken.
    /// An entry of no module that does not read is skipped, with `skipped` heading the warning.
    Records ReadSnapshot(const Path& file, std::string_view skipped) const;
    void EnsurePendingDataLoaded();
    void CleanupOldSnapshots(const Path& slotPath) const;
    void ReportMissing(std::string_view moduleId, std::string_view reason = {}) const;

    OrderedMap<std::string, Ref<ISaveableModule>> modules;
    Records pendingData;
    int currentSlotIndex = 0;
    mutable Path cachedBasePath;

    RINGPATH_FIELDS(SaveManager, Component, maxSnapshotsPerSlot, maxSlotCount)
};

} // namespace ringpath::game
