#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "framework/pools/SelfGrowthPrefab.h"

#include <optional>
#include <string>
#include <string_view>

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

enum class Language;
class SaveSlotItemUI;

/// The title screen of the first scene: the start button, the list of the six save slots with their snapshots, the
/// language chooser, the account with its logout, and the settings. Choosing a slot loads its newest snapshot that
/// reads; choosing an older snapshot rolls the slot back to it and deletes the snapshots saved after it. The start
/// then goes through "Loading" into the base.
class PlayGameCanvas : public Component {
public:
    /// The preference of the last chosen slot, an index from 0.
    static constexpr std::string_view LastSlotKey = "LastUsedSlot";
    static constexpr const char* NextScene = "Building";
    static constexpr int shownSlots = 6;

    void Show();
    void Hide();

    void 开始游戏OnClick();
    void 读取存档OnClick();
    void 更换语言();
    void OnLogoutClick();
    void OnSettingsClick();

    void ShowAllSlots();
    void HideSaveSlotList();
    void CloseSaveSlotList() { HideSaveSlotList(); }
    void CollapseAllSlots();

    void OnSelectSlotFromItem(int slot);
    void OnSelectSnapshotFromItem(int slot, const std::string& fileName);
    void OnDeleteSlotFromItem(int slot);
    void OnDeleteSnapshotFromItem(int slot, const std::string& fileName);

    /// Loads the slot's newest snapshot that reads and remembers the slot; when none reads, the earlier choice stays.
    Task OnSelectSlot(int index);
    Task 回档到指定快照(int slotIndex, std::string fileName);
    /// True when the slot is ready to play: a snapshot loaded completely, or a new game was set up. With a file name
    /// only that snapshot is tried, and only after it loaded are the later ones deleted; without one, the newest that
    /// reads is taken, with a toast when it is not the newest. Every failure is told in a toast, and deletes nothing.
    TaskOf<bool> LoadSlotSnapshotIfAvailable(int index, std::string specificFileName);
    /// Deletes exactly the snapshots that the slot lists before the named one, which are newer than it.
    static void DeleteSnapshotsAfter(int slotIndex, const std::string& fileName);

    void ReFlash();
    void RefreshUserInfo();
    void ChangeLanguage(Language language);
    bool HasAnySave() const;
    static void AddJuicyToButton(OptionalRef<Button> button);

    /// A slot has been chosen, here or on an earlier launch.
    bool 已选择存档槽 = false;

    OptionalRef<Label> 开始游戏text;
    OptionalRef<Label> 存档槽text;
    OptionalRef<Label> 读取存档text;
    /// The slot list's heading, which names the list as its button does.
    OptionalRef<Label> 存档列表标题text;
    OptionalRef<Button> 开始游戏Button;
    OptionalRef<Button> 读取存档Button;
    OptionalRef<Button> 语言设置Button;
    OptionalRef<Button> logoutButton;
    OptionalRef<Button> settingsButton;
    OptionalRef<Label> userInfoText;
    OptionalRef<Node> 存档列表容器;
    OptionalRef<Button> 存档列表关闭按钮;
    OptionalRef<SaveSlotItemUI> 存档槽ItemPrefab;
    OptionalRef<Button> 语种Prefab;
    OptionalRef<Label> 语言设置text;

    /// The slot rows, the template first; empty until the screen's first frame.
    std::optional<framework::SelfGrowthPrefab<SaveSlotItemUI>> 存档槽Items;
    std::optional<framework::SelfGrowthPrefab<Button>> 语种;

private:
    void OnStart() override;
    void OnDestroy() override;

    Task StartGame();
    /// Reads one snapshot into empty pending data, then resets every live module that it holds no entry for.
    TaskOf<bool> TryLoadSnapshot(std::string fileName);
    /// A new game: no pending data, and every live save module back to its defaults.
    static void ResetToNewGame();
    static void ReloadLiveModules();
    void ShowSlotLabel(int index, bool isNewGame);

    RINGPATH_FIELDS(PlayGameCanvas, Component, 开始游戏text, 存档槽text, 读取存档text, 存档列表标题text, 开始游戏Button,
                    读取存档Button, 语言设置Button, logoutButton, settingsButton, userInfoText, 存档列表容器,
                    存档列表关闭按钮, 存档槽ItemPrefab, 语种Prefab, 语言设置text, 开始游戏OnClick, 读取存档OnClick,
                    更换语言, OnSettingsClick)
};

} // namespace ringpath::game
