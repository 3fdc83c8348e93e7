/*
 * Saves the registered modules as timestamped snapshots in slot folders and hands the records back
 * to them. The link is pendingData: a loaded snapshot fills it, modules fetch their records from
 * it when they restore, and a save merges it with fresh captures and keeps the result. A module
 * that is absent or not ready thus keeps its last record from save to save. The Async calls do
 * their work before they return, so their tasks are already finished.
 */
#include "game/save/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/UserFolders.h"
#include "game/presentation/screens/PopMsgPanel.h"

#include <algorithm>

namespace ringpath::game {
namespace {

constexpr std::string_view snapshotPattern = "snapshot_*.es3";

/// The identifiers of the game's modules. A snapshot whose entry of one of them does not read, or that holds none of
/// them, is not loaded: the module would start blank, and the next save would make that permanent.
constexpr std::array<std::string_view, 16> moduleKeys{
    "Hero",        "HeroLevel",       "HeroProgress", "WolfTalent",        "Quest",
    "Tutorial",    "Dialogue",        "Letter",       "BlueprintResearch", "BuildControllerSaveData",
    "BuildUnlock", "CraftingManager", "GemPity",      "InfiniteMap",       "MapUnlock",
    "RareDrop"};

struct TheSaveManager {
    Ref<SaveManager> manager;
};

bool IsModuleKey(std::string_view key)
{
    return std::ranges::find(moduleKeys, key) != moduleKeys.end();
}

/// What the player is told of a save that failed. The state is kept for the next save, so the game plays on.
std::string FailureMessage(const FileError& error)
{
    if (error.IsDiskFull())
        return "存档失败：磁盘已满。腾出空间后，下次存档会补上。";
    if (error.IsReadOnly())
        return "存档失败：存档文件夹只读，进度不会保存。";
    return fmt::format("存档失败：{}", error.what());
}

} // namespace

bool SaveManager::HasInstance()
{
    // Find does not create the entry, so asking brings no manager into being, unlike Instance.
    const TheSaveManager* found = Store::Find<TheSaveManager>();
    return found && found->manager;
}

Ref<SaveManager> SaveManager::Instance()
{
    Ref<SaveManager>& manager = Store::Get<TheSaveManager>().manager;
    // A manager that is already in the world, even an inactive one, is adopted before a new one is
    // made. The reference leads into the Store, so the result is kept for later calls.
    if (!manager)
        manager = World::Find<SaveManager>(Search::IncludeInactive);
    if (!manager) {
        manager = Node::CreateKept<SaveManager>("[SaveManager]");
    }
    return manager;
}

void SaveManager::OnCreate()
{
    Ref<SaveManager>& manager = Store::Get<TheSaveManager>().manager;
    // A second manager destroys its own node and leaves the first in charge. Instance may have
    // stored this very one already, which is no conflict.
    if (manager && manager.Get() != this) {
        GetNode()->Destroy();
    } else {
        manager = Ref<SaveManager>(this);
        GetNode()->KeepAcrossScenes();
    }
    Files::CreateFolder(BasePath());
}

void SaveManager::OnDestroy()
{
    // A duplicate on its way out must not clear the entry of the manager in charge.
    if (TheSaveManager* found = Store::Find<TheSaveManager>(); found && found->manager.Get() == this)
        found->manager = nullptr;
}

void SaveManager::SetCurrentSlot(int index)
{
    // With 3 slots, an index of 7 becomes 2. The inner max keeps the upper bound from falling
    // below 0, for which clamp is undefined.
    currentSlotIndex = std::clamp(index, 0, std::max(maxSlotCount - 1, 0));
}

Path SaveManager::BasePath() const
{
    if (cachedBasePath.empty()) {
        cachedBasePath = UserFolders::Data().string() + "/Saves/";
        Log::Info("[SaveManager] 存档路径: {}", cachedBasePath.string());
    }
    return cachedBasePath;
}

Path SaveManager::GetCurrentSlotPath() const
{
    return GetSlotPath(currentSlotIndex);
}

// Folder names count from 1, so index 0 is "Slot1". Unlike GetSlotPath this creates nothing, so
// listing or clearing a slot does not leave an empty folder behind.
Path SaveManager::SlotFolder(int index) const
{
    return BasePath() / fmt::format("Slot{}", index + 1);
}

Path SaveManager::GetSlotPath(int index) const
{
    const Path folder = SlotFolder(index);
    Files::CreateFolder(folder);
    return folder;
}

void SaveManager::RegisterModule(ISaveableModule& module)
{
    const std::string id = module.ModuleID();
    Log::Info("[SaveManager] 注册模块：{}", id);
    // The first module under an identifier keeps the entry; a second one is not added while that
    // entry exists.
    modules.try_emplace(id, &module);
}

void SaveManager::UnregisterModule(ISaveableModule& module)
{
    const std::string id = module.ModuleID();
    Log::Info("[SaveManager] 注销模块：{}", id);
    // The entry goes only if it is this module's own, so one that was turned away at registration
    // cannot remove the module that holds the place.
    if (const auto found = modules.find(id);
        found != modules.end() && found->second.GetHandle() == Ref<ISaveableModule>(&module).GetHandle())
        modules.erase(found);
}

bool SaveManager::IsRegistered(const ISaveableModule& module) const
{
    const auto found = modules.find(module.ModuleID());
    return found != modules.end() &&
           found->second.GetHandle() == Ref<ISaveableModule>(const_cast<ISaveableModule*>(&module)).GetHandle();
}

Task SaveManager::SaveSnapshotAsync(std::function<void()> onComplete)
{
    std::exception_ptr failure;
    try {
        WriteSnapshot();
    } catch (const FileError& error) {
        // Held back rather than rethrown, so that the player is told and onComplete still runs.
        // The outcome is in the task, not in the callback.
        failure = std::current_exception();
        PopMsgPanel::ShowMsg(FailureMessage(error), 5, true);
    }
    if (onComplete)
        onComplete();

    // A failed save is the awaiter's to report; one that nobody awaits is logged as an error when it is dropped.
    const CompletionSource<> done;
    if (failure)
        done.SetError(failure);
    else
        done.SetResult();
    return done.GetTask();
}

KeyValueFile SaveManager::CaptureSnapshot()
{
    Records data;
    for (const auto& [id, module] : modules) {
        if (!module || !module->IsReadyForCapture())
            continue;
        // A module that throws does not stop the others; its pending record, if it has one, is
        // saved in its place.
        try {
            if (SavedRecord record = module->CaptureData(); !record.IsEmpty())
                data.insert_or_assign(id, std::move(record));
        } catch (...) {
            Log::Error("❌ 捕获存档模块数据出错：{}\n{}", id, MessageOf(std::current_exception()));
        }
    }
    // Fills in just the identifiers without a fresh capture: with Hero captured, and Hero and
    // Quest pending, the new Hero and the old Quest are saved.
    for (const auto& [id, record] : pendingData)
        data.try_emplace(id, record);

    KeyValueFile file;
    for (const auto& [id, record] : data) {
        // From here on a restore gets the state as of this save, even if writing the file fails
        // afterwards.
        pendingData.insert_or_assign(id, record);
        file.SetTagged(id, record.Type(), record.Fields());
    }
    return file;
}

void SaveManager::WriteSnapshot()
{
    const KeyValueFile file = CaptureSnapshot();
    Path slotPath;
    try {
        slotPath = GetCurrentSlotPath();
    } catch (const FileError& error) {
        Log::Error("[SaveManager] 存档失败：{}", error.what());
        throw;
    }
    const Path fullPath = slotPath / ("snapshot_" + WallClock::Now().ToString("yyyyMMdd_HHmmss") + ".es3");
    // With no entries no file is written and no old one removed; a snapshot without modules would
    // be refused on loading.
    if (const std::vector<std::string> ids = file.Keys(); !ids.empty()) {
        for (const std::string& id : ids)
            Log::Info("正在保存模块：{}", id);
        // The entries go to disk together, so when one of them is not stored, none is.
        try {
            file.Save(fullPath);
        } catch (const FileError& error) {
            Log::Error("存储模块失败：{}\n{}", Text::Join(ids, "、"), error.what());
            throw;
        }
        // Comes after the new file is stored, so a failed save costs no older snapshot.
        CleanupOldSnapshots(slotPath);
    }
    Log::Info("✅ 存档完成：{}", fullPath.string());
}

void SaveManager::CleanupOldSnapshots(const Path& slotPath) const
{
    try {
        std::vector<FileInfo> files = Files::List(slotPath, snapshotPattern);
        std::ranges::stable_sort(files, std::greater{}, &FileInfo::writeTime);
        // Newest come first, so with a limit of 5 and 7 files, those at 5 and 6 are deleted. A
        // negative limit counts as 0; converted to an unsigned index it would be huge and nothing
        // would be deleted.
        for (std::size_t index = std::max(maxSnapshotsPerSlot, 0); index < files.size(); ++index)
            Files::Delete(files[index].path);
    } catch (const FileError& error) {
        // The new snapshot is already on disk, so a failure here does not fail the save.
        Log::Warning("[SaveManager] 旧快照未能清理：{}", error.what());
    }
}

Task SaveManager::LoadSnapshotAsync(std::string fileName, std::function<void()> onComplete)
{
    const CompletionSource<> done;
    try {
        // The whole file is checked before any state changes, so a refused snapshot leaves the
        // modules and the pending records as they were.
        const Records entries = ReadSnapshot(GetCurrentSlotPath() / fileName, "跳过无法加载的存档模块：");
        for (const auto& [id, record] : entries)
            pendingData.insert_or_assign(id, record);
        // Starts once all the records are pending, so a module that asks for its data while
        // another is being applied gets the one from this snapshot. Entries without a registered
        // module wait in pendingData.
        for (const auto& [id, record] : entries) {
            if (const auto module = modules.find(id); module != modules.end() && module->second) {
                try {
                    module->second->ApplyData(record);
                } catch (const std::exception& error) {
                    Log::Warning("跳过无法加载的存档模块：{}，原因：{}", id, error.what());
                    continue;
                }
            }
            Log::Info("加载存档数据：{}", id);
        }
        Log::Info("✅ 存档加载完成：{}", fileName);
    } catch (const Error& error) {
        Log::Warning(error.what());
        // A refused snapshot ends here, without calling onComplete.
        done.SetError(std::current_exception());
        return done.GetTask();
    }
    if (onComplete)
        onComplete();
    done.SetResult();
    return done.GetTask();
}

SaveManager::Records SaveManager::ReadSnapshot(const Path& file, std::string_view skipped) const
{
    const std::optional<std::string> text = Files::ReadIfExists(file);
    if (!text)
        throw FileError(fmt::format("找不到存档文件: {}", file.string()));
    // Shared because each record is given this pointer along with its value, and the records
    // outlive this call.
    std::shared_ptr<const KeyValueFile> contents;
    try {
        contents = std::make_shared<const KeyValueFile>(KeyValueFile::Parse(*text));
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("存档已损坏：{}：{}", file.string(), error.what()));
    }

    Records entries;
    for (const std::string& key : contents->Keys()) {
        SavedRecord record(contents->TagAt(key), contents->ValueAt(key), contents);
        try {
            record.CheckReadable();
        } catch (const FormatError& error) {
            // A damaged entry of a known module rejects the whole file, while one under another
            // key is dropped and the rest is kept.
            if (IsModuleKey(key))
                throw FormatError(fmt::format("存档 {} 中的模块 {} 无法读取：{}", file.string(), key, error.what()));
            Log::Warning("{}{}，原因：{}", skipped, key, error.what());
            continue;
        }
        const auto module = modules.find(key);
        // An entry can be readable in itself and still not fit its module. A registered module's
        // refusal rejects the file, even for a key outside moduleKeys.
        if (module != modules.end() && module->second && !module->second->Accepts(record))
            throw FormatError(fmt::format("存档 {} 中的模块 {} 无法读取", file.string(), key));
        entries.insert_or_assign(key, std::move(record));
    }
    if (std::ranges::none_of(entries, [](const auto& entry) { return IsModuleKey(entry.first); }))
        throw FormatError(fmt::format("存档 {} 中没有模块", file.string()));
    return entries;
}

void SaveManager::EnsurePendingDataLoaded()
{
    // Records in memory may be newer than the disk, so they are not replaced. While there are
    // none, each request tries the disk again, except in the scene "First".
    if (!pendingData.empty() || Scenes::ActiveName() == "First")
        return;
    try {
        for (const Snapshot& snapshot : GetSnapshots(currentSlotIndex)) {
            try {
                // The assignment happens only if the read succeeds, so after a failure pendingData
                // is still empty for the next older snapshot.
                pendingData =
                    ReadSnapshot(GetCurrentSlotPath() / snapshot.fileName, "[SaveManager] 跳过无法加载的模块：");
                Log::Info("[SaveManager] 从最新快照加载了待还原数据：{}", snapshot.fileName);
                return;
            } catch (const Error& error) {
                // An older whole snapshot loses less than a blank game would.
                Log::Error("[SaveManager] 自动加载待还原数据失败：{}", error.what());
            }
        }
    } catch (const FileError& error) {
        Log::Error("[SaveManager] 自动加载待还原数据失败：{}", error.what());
    }
}

SavedRecord SaveManager::TryGetPendingRecord(std::string_view moduleId, std::string_view type)
{
    EnsurePendingDataLoaded();
    // A record of another type counts as missing, but stays pending.
    if (const auto found = pendingData.find(moduleId); found != pendingData.end() && found->second.Type() == type)
        return found->second;
    ReportMissing(moduleId);
    return {};
}

void SaveManager::ReportMissing(std::string_view moduleId, std::string_view reason) const
{
    if (reason.empty())
        Log::Info("[SaveManager] 找不到待还原的数据：{}", moduleId);
    else
        Log::Warning("[SaveManager] 找不到待还原的数据：{}（{}）", moduleId, reason);
}

void SaveManager::UpdatePendingData(std::string_view moduleId, SavedRecord data)
{
    // An empty record does not erase the one that is there; that takes RemovePendingData.
    if (!data.IsEmpty())
        pendingData.insert_or_assign(std::string(moduleId), std::move(data));
}

void SaveManager::RemovePendingData(std::string_view moduleId)
{
    pendingData.erase(moduleId);
}

void SaveManager::FlushPendingData()
{
    // The next request for a record may fill this again from the newest snapshot of the current
    // slot.
    pendingData.clear();
}

std::vector<Snapshot> SaveManager::GetSnapshots(int slotIndex) const
{
    std::vector<Snapshot> snapshots;
    for (const FileInfo& file : Files::List(SlotFolder(slotIndex), snapshotPattern))
        snapshots.push_back({file.Name(), file.writeTime});
    // Newest first, the order in which EnsurePendingDataLoaded tries them.
    std::ranges::stable_sort(snapshots, std::greater{}, &Snapshot::timestamp);
    return snapshots;
}

void SaveManager::ClearSlot(int index) const
{
    // Touches the disk alone: records still in pendingData go into the next save unless they are
    // flushed.
    Files::DeleteFolder(SlotFolder(index));
}

bool SaveManager::DeleteSnapshot(int slotIndex, std::string_view fileName) const
{
    const bool existed = Files::Delete(SlotFolder(slotIndex) / fileName);
    if (existed)
        Log::Info("[SaveManager] 删除快照: {}", fileName);
    return existed;
}

bool SaveManager::SlotHasData(int index) const
{
    // Wider than snapshotPattern, so a slot can have data while GetSnapshots returns nothing.
    return !Files::List(SlotFolder(index), "*.es3").empty();
}

RINGPATH_REGISTER(SaveManager)

} // namespace ringpath::game
