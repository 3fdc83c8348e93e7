/*
 * Drives the title screen, from picking a save slot to entering the next scene. OnStart builds the
 * row pools and lets ReFlash restore the remembered slot, without reading its data yet. Choosing a
 * row or pressing start leads to LoadSlotSnapshotIfAvailable, which tries snapshots through
 * TryLoadSnapshot and has the live save modules take over the result; StartGame changes scene only
 * when that succeeds. The choice is held in three places that belong together: the save manager's
 * current slot, the LastSlotKey preference and 已选择存档槽. Pending data must be emptied before a
 * snapshot is read or a new game is set up.
 */
#include "game/startup/PlayGameCanvas.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/config/LocalizationManager.h"
#include "game/presentation/audio/BGMManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/juice/JuicyButton.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveModule.h"
#include "game/startup/Loading.h"
#include "game/startup/SaveSlotItemUI.h"
#include "game/startup/SetupCanvas.h"
#include "game/startup/TapTapSDKManager.h"

#include <algorithm>

namespace ringpath::game {
namespace {

constexpr float toastSeconds = 3;

std::string UiText(std::string_view key)
{
    return LocalizationManager::Get(key, "UI");
}

void Toast(const std::string& text)
{
    PopMsgPanel::ShowMsg(text, toastSeconds);
}

} // namespace

RINGPATH_REGISTER(PlayGameCanvas)

void PlayGameCanvas::Show()
{
    GetNode()->SetActive(true);
}

void PlayGameCanvas::Hide()
{
    GetNode()->SetActive(false);
}

void PlayGameCanvas::OnStart()
{
    // Both pools must exist before ReFlash below, which clears them. Without a template the pool
    // stays empty, and the methods that use it return early or skip it.
    if (存档槽ItemPrefab)
        存档槽Items.emplace(Ref<SaveSlotItemUI>(存档槽ItemPrefab), true);
    if (语种Prefab)
        语种.emplace(Ref<Button>(语种Prefab), true);
    if (存档列表关闭按钮)
        存档列表关闭按钮->onClick.Add(this, &PlayGameCanvas::CloseSaveSlotList);
    if (logoutButton)
        logoutButton->onClick.Add(this, &PlayGameCanvas::OnLogoutClick);
    for (const OptionalRef<Button>& button :
         {开始游戏Button, 读取存档Button, 语言设置Button, 存档列表关闭按钮, logoutButton, settingsButton})
        AddJuicyToButton(button);
    // With the music volume at 0 the track is not started here at all, rather than played
    // silently.
    if (SoundManager::singleton()->musicVolume.value > 0)
        BGMManager::singleton()->PlayBGM("Building");
    ReFlash();
    RefreshUserInfo();
    LocalizationManager::AddListener(Callback<void(Language)>(this, &PlayGameCanvas::ChangeLanguage));
}

void PlayGameCanvas::OnDestroy()
{
    // Must name the same object and method as the registration in OnStart, so that no language
    // change reaches a destroyed screen.
    LocalizationManager::RemoveListener(Callback<void(Language)>(this, &PlayGameCanvas::ChangeLanguage));
}

// Accepts an unassigned button, and adds nothing to one that already has the effect, so repeated
// calls do not stack it.
void PlayGameCanvas::AddJuicyToButton(OptionalRef<Button> button)
{
    if (button && !button->GetNode()->Get<JuicyButton>())
        button->GetNode()->Add<JuicyButton>();
}

// The argument is not needed, since ReFlash fetches each text anew. It also closes the save list
// and the language chooser.
void PlayGameCanvas::ChangeLanguage(Language)
{
    ReFlash();
}

// Slots count from 0 in code and from 1 on screen: index 2 is shown as 3, with the new-game text
// in brackets when isNewGame is true.
void PlayGameCanvas::ShowSlotLabel(int index, bool isNewGame)
{
    if (!存档槽text)
        return;
    const std::string text =
        isNewGame ? fmt::format("{} {}（{}）", UiText("firstCanvas_save"), index + 1, UiText("firstCanvas_newGame"))
                  : fmt::format("{} {}", UiText("firstCanvas_save"), index + 1);
    存档槽text->SetText(text);
}

void PlayGameCanvas::ReFlash()
{
    if (存档槽Items)
        存档槽Items->DestroyAllGC();
    if (语种)
        语种->DestroyAllGC();
    if (存档列表容器)
        存档列表容器->SetActive(false);
    const std::pair<const OptionalRef<Label>&, std::string_view> texts[] = {{开始游戏text, "firstCanvas_playGame"},
                                                                            {语言设置text, "language_change"},
                                                                            {读取存档text, "firstCanvas_loadSave"},
                                                                            {存档列表标题text, "firstCanvas_loadSave"}};
    for (const auto& [label, key] : texts)
        if (label)
            label->SetText(UiText(key));
    // Blanked first, so that the label stays empty when no slot is remembered and the method
    // returns below.
    if (存档槽text)
        存档槽text->SetText("");

    if (!Preferences::HasKey(LastSlotKey))
        return;
    const Ref<SaveManager> manager = SaveManager::Instance();
    // A stored index beyond the slots there are counts as the nearest one.
    manager->SetCurrentSlot(Preferences::GetInt(LastSlotKey));
    // Read back from the manager instead of the preference, so that the label and the snapshot
    // check concern the slot it really settled on.
    const int slot = manager->CurrentSlotIndex();
    // Only the choice is restored; the snapshot itself is read when StartGame runs.
    已选择存档槽 = true;
    ShowSlotLabel(slot, manager->GetSnapshots(slot).empty());
}

void PlayGameCanvas::RefreshUserInfo()
{
    const TapTapSDKManager* store = TapTapSDKManager::Instance();
    // Also false when there is no store instance, which makes the account access below depend on a
    // single check.
    const bool isLoggedIn = store && store->IsLoggedIn();
    if (userInfoText) {
        if (isLoggedIn)
            userInfoText->SetText("当前用户: " + store->CurrentAccount()->name);
        userInfoText->GetNode()->SetActive(isLoggedIn);
    }
    if (logoutButton)
        logoutButton->GetNode()->SetActive(isLoggedIn);
}

void PlayGameCanvas::读取存档OnClick()
{
    if (存档列表容器) {
        // The button works as a toggle. Closing stops here, and each opening goes on to rebuild
        // the rows from the current snapshots.
        存档列表容器->SetActive(!存档列表容器->IsActiveSelf());
        if (!存档列表容器->IsActiveSelf())
            return;
    }
    ShowAllSlots();
}

void PlayGameCanvas::ShowAllSlots()
{
    if (!存档槽Items)
        return;
    // Rows are made anew each time instead of updated, which is why both delete handlers call this
    // method to show their result.
    存档槽Items->DestroyAllGC();
    const Ref<SaveManager> manager = SaveManager::Instance();
    for (int slot = 0; slot < shownSlots; ++slot) {
        const Ref<SaveSlotItemUI> row = 存档槽Items->GetNext(true);
        row->Setup(slot, manager->GetSnapshots(slot));
        row->OnSlotSelected = {this, &PlayGameCanvas::OnSelectSlotFromItem};
        row->OnSnapshotSelected = {this, &PlayGameCanvas::OnSelectSnapshotFromItem};
        row->OnSlotDeleted = {this, &PlayGameCanvas::OnDeleteSlotFromItem};
        row->OnSnapshotDeleted = {this, &PlayGameCanvas::OnDeleteSnapshotFromItem};
    }
}

void PlayGameCanvas::CollapseAllSlots()
{
    if (!存档槽Items)
        return;
    存档槽Items->Foreach([](SaveSlotItemUI& row) {
        if (row.IsExpanded()) {
            row.SetExpanded(false);
            row.UpdateDisplay();
        }
    });
}

void PlayGameCanvas::HideSaveSlotList()
{
    CollapseAllSlots();
    if (存档列表容器)
        存档列表容器->SetActive(false);
}

void PlayGameCanvas::OnSelectSlotFromItem(int slot)
{
    // Not awaited: the list closes without waiting for the snapshot to be read, and a failure
    // shows up later as a toast.
    OnSelectSlot(slot);
    HideSaveSlotList();
}

void PlayGameCanvas::OnSelectSnapshotFromItem(int slot, const std::string& fileName)
{
    Log::Info("用户选择回档: 槽{}, 快照{}", slot + 1, fileName);
    // The name is copied into the coroutine's parameter. That matters because the call is not
    // awaited, and the reference received here may not outlive this handler.
    回档到指定快照(slot, fileName);
    HideSaveSlotList();
}

void PlayGameCanvas::OnDeleteSlotFromItem(int slot)
{
    const Ref<SaveManager> manager = SaveManager::Instance();
    manager->ClearSlot(slot);
    // Drops records already read from the slot, so that a later module reload cannot bring the
    // deleted data back.
    manager->FlushPendingData();
    if (slot == manager->CurrentSlotIndex()) {
        Preferences::DeleteKey(LastSlotKey);
        Preferences::Save();
        // Sends StartGame to its search for a slot with data. After deleting the chosen slot 3
        // while slot 0 holds a save, start opens slot 0 instead of a new game in slot 3.
        已选择存档槽 = false;
        if (存档槽text)
            存档槽text->SetText("");
    }
    Log::Info("已删除存档槽 {}", slot + 1);
    ShowAllSlots();
}

void PlayGameCanvas::OnDeleteSnapshotFromItem(int slot, const std::string& fileName)
{
    // When nothing was deleted the rows are still right, so they are left alone.
    if (!SaveManager::Instance()->DeleteSnapshot(slot, fileName))
        return;
    Log::Info("已删除快照: 槽{}, {}", slot + 1, fileName);
    ShowAllSlots();
}

Task PlayGameCanvas::OnSelectSlot(int index)
{
    const Ref<SaveManager> manager = SaveManager::Instance();
    // Taken before the load, because LoadSlotSnapshotIfAvailable switches the current slot before
    // it knows whether anything can be read.
    const int earlier = manager->CurrentSlotIndex();
    if (!co_await LoadSlotSnapshotIfAvailable(index, {})) {
        // Nothing of the slot could be read: the earlier choice stays, and the start never begins anew over it.
        manager->SetCurrentSlot(earlier);
        co_return;
    }
    ShowSlotLabel(index, !manager->SlotHasData(index));
    // Stored only after a successful load, so a slot that cannot be read is not the one remembered
    // at the next launch.
    Preferences::SetInt(LastSlotKey, index);
    Preferences::Save();
    已选择存档槽 = true;
}

Task PlayGameCanvas::回档到指定快照(int slotIndex, std::string fileName)
{
    co_await LoadSlotSnapshotIfAvailable(slotIndex, fileName);
    ShowSlotLabel(slotIndex, false);
    Preferences::SetInt(LastSlotKey, slotIndex);
    Preferences::Save();
    已选择存档槽 = true;
}

TaskOf<bool> PlayGameCanvas::LoadSlotSnapshotIfAvailable(int index, std::string specificFileName)
{
    const Ref<SaveManager> manager = SaveManager::Instance();
    manager->SetCurrentSlot(index);
    const std::vector<Snapshot> snapshots = manager->GetSnapshots(index);
    // An empty slot counts as success: the modules go back to their defaults and the caller may
    // start playing.
    if (snapshots.empty()) {
        ResetToNewGame();
        Log::Info("存档槽 {} 是新游戏（未找到快照）", index + 1);
        co_return true;
    }

    std::string loaded;
    if (!specificFileName.empty()) {
        if (std::ranges::none_of(snapshots, [&](const Snapshot& each) { return each.fileName == specificFileName; })) {
            Log::Warning("指定快照未找到: " + specificFileName);
            co_return false;
        }
        if (!co_await TryLoadSnapshot(specificFileName)) {
            Toast("该快照已损坏，无法回档");
            co_return false;
        }
        loaded = specificFileName;
    } else {
        // The list runs from newest to oldest, and the first that reads wins. With snapshots C, B,
        // A and a damaged C, B is loaded, A is not tried, and the toast below reports the older
        // save.
        for (const Snapshot& snapshot : snapshots) {
            if (co_await TryLoadSnapshot(snapshot.fileName)) {
                loaded = snapshot.fileName;
                break;
            }
        }
        if (loaded.empty()) {
            Toast(fmt::format("存档 {} 已损坏，无法读取", index + 1));
            co_return false;
        }
        if (loaded != snapshots.front().fileName)
            Toast("最新存档已损坏，已读取较早的存档");
    }

    Log::Info("已加载存档槽 {} 快照: {}", index + 1, loaded);
    // Comes after the snapshot is in place, and is not reached for a new game. The system may not
    // exist yet, hence the check.
    if (AdUnlockSystem* adUnlocks = AdUnlockSystem::Instance())
        adUnlocks->TryMigrateFromOldSave();
    // Only a rollback deletes, and only once its target is loaded whole.
    if (!specificFileName.empty())
        DeleteSnapshotsAfter(index, loaded);
    co_return true;
}

// Empties the pending data, reads the file into it, then has the modules reload. The order
// matters: on a read error the method leaves before the reload, so live modules keep their state
// and the caller can try the next snapshot.
TaskOf<bool> PlayGameCanvas::TryLoadSnapshot(std::string fileName)
{
    const Ref<SaveManager> manager = SaveManager::Instance();
    // Records of a slot or snapshot chosen a moment ago must not leak into this one.
    manager->FlushPendingData();
    try {
        co_await manager->LoadSnapshotAsync(fileName);
    } catch (const Error&) {
        // The save manager has said why.
        co_return false;
    }
    // A module with an entry takes it again; one without takes its new-game defaults.
    ReloadLiveModules();
    co_return true;
}

// Flushing comes first: with nothing pending, the reload finds no entry for a module and each
// falls back to its new-game defaults.
void PlayGameCanvas::ResetToNewGame()
{
    SaveManager::Instance()->FlushPendingData();
    ReloadLiveModules();
}

void PlayGameCanvas::ReloadLiveModules()
{
    const Ref<SaveManager> manager = SaveManager::Instance();
    // Inactive nodes are searched too, since a module on a hidden one would otherwise keep the
    // previous slot's state. Modules the manager does not have registered are left as they are.
    for (const Ref<SaveModule>& module : World::FindAll<SaveModule>(Search::IncludeInactive)) {
        if (!module || !manager->IsRegistered(*module))
            continue;
        // Caught per module, so that one failing reload does not keep the rest from reloading.
        try {
            module->ForceReload();
        } catch (const std::exception& error) {
            Log::Warning("[PlayGameCanvas] 存档模块无法重置：{}，原因：{}", module->ModuleID(), error.what());
        }
    }
}

void PlayGameCanvas::DeleteSnapshotsAfter(int slotIndex, const std::string& fileName)
{
    const Ref<SaveManager> manager = SaveManager::Instance();
    const std::vector<Snapshot> snapshots = manager->GetSnapshots(slotIndex);
    const auto target = std::ranges::find(snapshots, fileName, &Snapshot::fileName);
    // Without this return, an unknown name would let the loop below run to the end and delete
    // every snapshot of the slot.
    if (target == snapshots.end())
        return;
    // Stops short of the target: with C, B, A and target A, it deletes C and B. The list is a
    // local copy, so deleting does not disturb the iteration.
    for (auto later = snapshots.begin(); later != target; ++later)
        if (manager->DeleteSnapshot(slotIndex, later->fileName))
            Log::Info("已删除未来快照: " + later->fileName);
}

void PlayGameCanvas::开始游戏OnClick()
{
    StartGame();
}

// A chosen slot is the only one tried. Otherwise the first slot with data is taken, and a new game
// in slot 0 begins only when none of the shown slots has any.
Task PlayGameCanvas::StartGame()
{
    const Ref<SaveManager> manager = SaveManager::Instance();
    if (已选择存档槽) {
        const int slot = manager->CurrentSlotIndex();
        Log::Info("用户选择了存档槽 {}，尝试加载存档...", slot + 1);
        if (co_await LoadSlotSnapshotIfAvailable(slot, {}))
            Loading::LoadScene(NextScene);
        co_return;
    }
    for (int slot = 0; slot < shownSlots; ++slot) {
        if (!manager->SlotHasData(slot))
            continue;
        Log::Info("🎮 自动尝试加载槽 {}", slot + 1);
        if (co_await LoadSlotSnapshotIfAvailable(slot, {}))
            Loading::LoadScene(NextScene);
        // Ends the search even when the load failed, so a damaged save leads neither to another
        // slot nor to a new game over it.
        co_return;
    }
    Log::Info("🎮 无存档，开始新游戏 (槽 0)");
    manager->SetCurrentSlot(0);
    ResetToNewGame();
    Loading::LoadScene(NextScene);
}

void PlayGameCanvas::更换语言()
{
    if (!语种)
        return;
    语种->DestroyAllGC();
    for (const Language language : EnumValues<Language>()) {
        const Ref<Button> button = 语种->GetNext(true);
        // Each button is labelled in its own language, so players can find theirs whatever
        // language is active.
        if (const Ref<Label> text = button->GetNode()->GetInChildren<Label>())
            text->SetText(LocalizationManager::Get("language_change", "UI", language));
        // A reused button may still carry an earlier handler, and one click would then set two
        // languages.
        button->onClick.Clear();
        // The language is captured by value because the loop variable is gone by the time of the
        // click. The chooser is closed here as well, without relying on the language listener to
        // do it.
        button->onClick.Add(this, [this, language] {
            LocalizationManager::SetLanguage(language);
            if (语种)
                语种->DestroyAllGC();
        });
    }
}

void PlayGameCanvas::OnLogoutClick()
{
    if (TapTapSDKManager* store = TapTapSDKManager::Instance())
        store->Logout();
    Log::Info("[PlayGameCanvas] 用户退出登录");
    // Loading the first scene again builds this screen anew, which also brings the account text
    // and the logout button up to date.
    Scenes::Load("First");
}

void PlayGameCanvas::OnSettingsClick()
{
    SetupCanvas::Show();
}

// Looks only at the slots the list shows, and stops at the first one with data.
bool PlayGameCanvas::HasAnySave() const
{
    const Ref<SaveManager> manager = SaveManager::Instance();
    for (int slot = 0; slot < shownSlots; ++slot)
        if (manager->SlotHasData(slot))
            return true;
    return false;
}

} // namespace ringpath::game
