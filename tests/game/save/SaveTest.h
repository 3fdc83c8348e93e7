/*
 * Gives the save tests a module whose data they control, and short ways to save, load and look
 * into the manager. A test makes a module with Make, sets its state or defaults, steps the game,
 * and reads the result from the module or from the pending data. The identifier passes through a
 * shared static string, which Make sets just before it adds the module.
 */
#pragma once

#include "engine/scene/Node.h"
#include "game/save/BaseSaveModule.h"
#include "support/EngineTest.h"

namespace ringpath {

using namespace game;

struct Progress {
    int level = 0;
    std::string name;
    std::vector<int> loot;
    RINGPATH_RECORD(Progress, level, name, loot)
};

// Has a level just as Progress does but is another type, so a refusal must come from the type and
// not from the contents.
struct Unrelated {
    int level = 0;
    RINGPATH_RECORD(Unrelated, level)
};

/// A module whose identifier, defaults and faults a test chooses.
class ProgressModule : public BaseSaveModule<Progress> {
public:
    /// The identifier of the next one made, since registration happens while it is added.
    static std::string& NextId()
    {
        static std::string id = "Hero";
        return id;
    }

    std::string ModuleID() const override { return id; }

    Progress state;
    std::optional<Progress> defaults;
    bool capturesFail = false;
    // Goes up with each OnApplyData, which tells one restore from two that leave the same state.
    int applied = 0;

protected:
    Progress OnCaptureData() override
    {
        if (capturesFail)
            throw Error("the capture broke");
        return state;
    }
    void OnApplyData(const Progress& data) override
    {
        state = data;
        ++applied;
    }
    std::optional<Progress> OnCreateData() override { return defaults; }

private:
    // Read once, during construction, so a later change of NextId does not rename an existing
    // module.
    std::string id = NextId();
};

class SaveTest : public EngineTest {
protected:
    static Ref<ProgressModule> Make(std::string id, Ref<Node> parent = nullptr)
    {
        ProgressModule::NextId() = std::move(id);
        return Node::Create(ProgressModule::NextId(), parent)->Add<ProgressModule>();
    }

    static Ref<SaveManager> Manager() { return SaveManager::Instance(); }

    /// Saves, and says whether the save says it succeeded.
    static bool Save(std::function<void()> onComplete = {})
    {
        // Result rethrows the task's failure. Only a FileError becomes false; an exception of
        // another type goes on to the test.
        const Task task = Manager()->SaveSnapshotAsync(std::move(onComplete));
        try {
            task.Result();
            return true;
        } catch (const FileError&) {
            return false;
        }
    }

    static bool Load(const std::string& fileName, std::function<void()> onComplete = {})
    {
        const Task task = Manager()->LoadSnapshotAsync(fileName, std::move(onComplete));
        try {
            task.Result();
            return true;
        } catch (const Error&) {
            return false;
        }
    }

    static std::vector<std::string> SnapshotNames(int slot = 0)
    {
        // The order is that of GetSnapshots, which the play screen's tests expect to be newest
        // first.
        std::vector<std::string> names;
        for (const Snapshot& snapshot : Manager()->GetSnapshots(slot))
            names.push_back(snapshot.fileName);
        return names;
    }

    static std::optional<Progress> Pending(std::string_view id)
    {
        Progress record;
        return Manager()->TryGetPendingData(id, record) ? std::optional(record) : std::nullopt;
    }

    // Slots count from 0 in code and from 1 on disk, so slot 0 is the folder Saves/Slot1.
    Path SlotFolder(int slot = 0) const { return options.dataFolder / "Saves" / fmt::format("Slot{}", slot + 1); }
};

} // namespace ringpath
