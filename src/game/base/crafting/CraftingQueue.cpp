/*
 * Moves a station's tasks from a running list to a completed one as time passes, and keeps the
 * fuel pool and the number of places. AddTask appends to the running list, Update works on its
 * head, and the claim methods empty the completed list. Listeners hear of changes through
 * OnQueueChanged, but Import is silent and Update raises it only when a task finishes, so progress
 * and burning fuel must be polled.
 */
#include "game/base/crafting/CraftingQueue.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace ringpath::game {
namespace {

/// A task is done this close to its end, and fuel this close to empty is out.
constexpr float Tolerance = 0.01f;
/// A stalled fuel task this far along finishes without fuel.
constexpr float FinishWithoutFuelProgress = 0.98f;

} // namespace

bool CraftingQueue::AddTask(const std::string& recipeId, float craftTime, int resultCount, BlueprintQuality quality,
                            float fuelRequired)
{
    if (!CanAddTask())
        return false;
    // The tolerance absorbs rounding: a need of 30 seconds passes with 29.995 in the pool but not
    // with 29.9.
    if (fuelRequired > 0 && _fuelRemaining < fuelRequired - Tolerance) {
        Log::Warning("燃料不足，需要 {0} 秒，当前 {1} 秒", fuelRequired, _fuelRemaining);
        return false;
    }
    _tasks.push_back({.recipeId = recipeId,
                      .totalTime = craftTime,
                      .resultCount = resultCount,
                      .quality = quality,
                      .fuelRequired = fuelRequired});
    OnQueueChanged();
    return true;
}

void CraftingQueue::Update(float deltaTime)
{
    if (_tasks.empty())
        return;
    CraftingTask& task = _tasks.front();
    const float end = task.totalTime - Tolerance;
    float step = deltaTime;
    if (task.BurnsFuel()) {
        // With the pool empty, a task of 100 seconds waits at 97 but is set to its full time at
        // 99, so a sliver of missing fuel cannot hold it up.
        if (_fuelRemaining <= Tolerance && task.elapsedTime < end) {
            if (task.Progress() < FinishWithoutFuelProgress)
                return;
            task.elapsedTime = task.totalTime;
        }
        // False after the jump above, so that finish burns nothing.
        if (task.elapsedTime < end) {
            // Progress cannot outrun the fuel: a frame of 0.5 seconds with 0.2 left advances the
            // task by 0.2 and empties the pool.
            step = std::min(deltaTime, _fuelRemaining);
            _fuelRemaining = std::max(0.0f, _fuelRemaining - step);
        }
    }
    task.elapsedTime += step;
    if (task.elapsedTime < end)
        return;
    // Taken out before the erase, which invalidates `task`. The events get this local, so a
    // listener may claim from the lists without destroying the task it was handed. Time beyond the
    // end is not passed on to the next task.
    CraftingTask finished = std::move(task);
    _tasks.erase(_tasks.begin());
    _completedTasks.push_back(finished);
    OnTaskComplete(finished);
    OnQueueChanged();
}

std::optional<CraftingTask> CraftingQueue::TakeAt(std::vector<CraftingTask>& list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return std::nullopt;
    CraftingTask task = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    OnQueueChanged();
    return task;
}

std::optional<CraftingTask> CraftingQueue::CancelTask(int index)
{
    // Fuel already burned for the task is not returned to the pool.
    return TakeAt(_tasks, index);
}

std::vector<CraftingTask> CraftingQueue::ClaimAllCompleted()
{
    std::vector<CraftingTask> claimed = std::move(_completedTasks);
    _completedTasks.clear();
    OnQueueChanged();
    return claimed;
}

std::vector<CraftingTask> CraftingQueue::ClaimCompletedWhere(const std::function<bool(const CraftingTask&)>& take)
{
    // `take` places products, and whoever hears an inventory may read the queue meanwhile: the list it sees holds
    // whole tasks, those refused so far.
    std::vector<CraftingTask> offered = std::exchange(_completedTasks, {});
    std::vector<CraftingTask> claimed;
    // Refused tasks are appended in their old order, so the oldest still comes first at the next
    // claim.
    for (CraftingTask& task : offered)
        (take(task) ? claimed : _completedTasks).push_back(std::move(task));
    OnQueueChanged();
    return claimed;
}

std::optional<CraftingTask> CraftingQueue::ClaimCompleted(int index)
{
    return TakeAt(_completedTasks, index);
}

void CraftingQueue::Clear()
{
    // Only the tasks go; the fuel and the queue size stay.
    _tasks.clear();
    _completedTasks.clear();
    OnQueueChanged();
}

void CraftingQueue::AddFuel(float seconds)
{
    _fuelRemaining += seconds;
    OnQueueChanged();
}

void CraftingQueue::SetQueueSizeByLevel(int buildLevel)
{
    // Level 1 gives 2 places, level 3 gives 4, and from level 5 on it stays at 6; level 0 is
    // raised to 2.
    const int size = std::clamp(buildLevel + 1, DefaultQueueSize, MaxQueueSize);
    if (size == _queueSize)
        return;
    _queueSize = size;
    OnQueueChanged();
}

bool CraftingQueue::UpgradeQueueSize()
{
    if (_queueSize >= MaxQueueSize)
        return false;
    ++_queueSize;
    OnQueueChanged();
    return true;
}

CraftingQueue::SaveData CraftingQueue::Export() const
{
    return {
        .tasks = _tasks, .completedTasks = _completedTasks, .fuelRemaining = _fuelRemaining, .queueSize = _queueSize};
}

void CraftingQueue::Import(const SaveData& data)
{
    _tasks = data.tasks;
    _completedTasks = data.completedTasks;
    _fuelRemaining = data.fuelRemaining;
    _queueSize = data.queueSize;
}

} // namespace ringpath::game
