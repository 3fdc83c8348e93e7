#pragma once

#include "engine/core/Event.h"
#include "game/base/crafting/CraftingTask.h"

#include <functional>
#include <optional>
#include <vector>

namespace ringpath::game {

/// One station's tasks: the running ones, of which only the head advances, and the finished ones that wait to be
/// claimed; both count against the queue's size. A fuel station also holds a pool of seconds that a running fuel task
/// burns second for second; a fuel task stalls while the pool is empty.
class CraftingQueue {
public:
    static constexpr int DefaultQueueSize = 2;
    static constexpr int MaxQueueSize = 6;

    /// What a save holds of a queue.
    struct SaveData {
        std::vector<CraftingTask> tasks;
        std::vector<CraftingTask> completedTasks;
        float fuelRemaining = 0;
        int queueSize = DefaultQueueSize;
        RINGPATH_RECORD(SaveData, tasks, completedTasks, fuelRemaining, queueSize)
    };

    explicit CraftingQueue(bool requiresFuel = false) : RequiresFuel(requiresFuel) {}

    const std::vector<CraftingTask>& Tasks() const { return _tasks; }
    const std::vector<CraftingTask>& CompletedTasks() const { return _completedTasks; }
    /// The head of the running tasks, or none.
    const CraftingTask* CurrentTask() const { return _tasks.empty() ? nullptr : &_tasks.front(); }
    /// Seconds.
    float FuelRemaining() const { return _fuelRemaining; }
    int TaskCount() const { return static_cast<int>(_tasks.size()); }
    int CompletedCount() const { return static_cast<int>(_completedTasks.size()); }
    int QueueSize() const { return _queueSize; }
    bool IsCrafting() const { return !_tasks.empty(); }
    bool HasCompleted() const { return !_completedTasks.empty(); }
    /// Running and unclaimed tasks together leave a place.
    bool CanAddTask() const { return TaskCount() + CompletedCount() < _queueSize; }

    /// False when the queue is full, or when the station holds less fuel than a fuel task asks for. Fuel is only
    /// tested here, never reserved.
    bool AddTask(const std::string& recipeId, float craftTime, int resultCount, BlueprintQuality quality,
                 float fuelRequired);
    /// Advances the head task by `deltaTime` seconds of game time; at most one task finishes per call.
    void Update(float deltaTime);
    /// Removes a running task at any place, with its progress; none for an index outside the running list.
    std::optional<CraftingTask> CancelTask(int index);
    /// Every unclaimed task, oldest first; the list is emptied.
    std::vector<CraftingTask> ClaimAllCompleted();
    /// The unclaimed tasks that `take` accepts, oldest first, removed from the list; the others stay.
    std::vector<CraftingTask> ClaimCompletedWhere(const std::function<bool(const CraftingTask&)>& take);
    /// Removes one unclaimed task; none for an index outside the list.
    std::optional<CraftingTask> ClaimCompleted(int index);
    void Clear();
    void AddFuel(float seconds);
    /// Level + 1, kept between the default and the largest size. A smaller size removes no task.
    void SetQueueSizeByLevel(int buildLevel);
    /// One place more, up to the largest size; false there.
    bool UpgradeQueueSize();

    SaveData Export() const;
    /// Raises no event.
    void Import(const SaveData& data);

    const bool RequiresFuel;

    Event<const CraftingTask&> OnTaskComplete;
    Event<> OnQueueChanged;

private:
    /// Removes and returns the entry at that place of the list, raising `OnQueueChanged`; none outside it.
    std::optional<CraftingTask> TakeAt(std::vector<CraftingTask>& list, int index);

    std::vector<CraftingTask> _tasks;
    std::vector<CraftingTask> _completedTasks;
    float _fuelRemaining = 0;
    int _queueSize = DefaultQueueSize;
};

} // namespace ringpath::game
