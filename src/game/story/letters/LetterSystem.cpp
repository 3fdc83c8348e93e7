/*
 * Delivers letters to the player, each at most once per save, and pays out their rewards. Texts
 * and rewards come from a CSV table, while the save holds only the ids received, read and claimed
 * and whether a mailbox stands. Three occasions bring letters: the mailbox being built, a battle
 * ending with dead enemies, and the final quest being claimed. All of them end in `ReceiveLetter`,
 * which marks the letter, shows a message and raises the event. Battle and quest letters need a
 * mailbox first.
 */
#include "game/story/letters/LetterSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "framework/csv/CSVTools.h"
#include "game/base/BuildController.h"
#include "game/combat/BattleController.h"
#include "game/combat/BattleInstance.h"
#include "game/combat/Body.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/story/quests/QuestSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(LetterSystem)

namespace {

constexpr float ReceivedMessageSeconds = 3;
constexpr float FullBackpackMessageSeconds = 2;

// Takes the copy mark off the node's name, so that every copy of an enemy leads to the same
// letter: "Wolf (Clone)" becomes "Wolf", with the trim removing the space left behind.
std::string EnemyName(const Body& body)
{
    return Text::Trim(Text::Replace(body.GetNode()->Name(), "(Clone)", ""));
}

template <class Set>
std::vector<std::string> ToList(const Set& set)
{
    return {set.begin(), set.end()};
}

// Replaces the content instead of adding to it, so ids of the previously loaded save do not
// linger.
template <class Set>
void Fill(Set& set, const std::vector<std::string>& ids)
{
    set.clear();
    set.insert(ids.begin(), ids.end());
}

} // namespace

void LetterSystem::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<LetterSystem>("LetterSystem");
}

LetterSystem* LetterSystem::Instance()
{
    return ProcessSingleton<LetterSystem>::Get();
}

// Reads "id:amount" pairs separated by commas. "wood:5,stone:x,herb" gives 5 of "wood"; "stone:x"
// and "herb" go to `rejected` when the caller passed a list and are otherwise dropped silently.
// One bad entry does not spoil the others.
std::vector<LetterReward> LetterSystem::ParseRewards(std::string_view cell, std::vector<std::string>* rejected)
{
    std::vector<LetterReward> rewards;
    const std::string trimmed = Text::Trim(cell);
    if (trimmed.empty())
        return rewards;
    for (const std::string& entry : Text::Split(trimmed, ",")) {
        const std::vector<std::string> pieces = Text::Split(entry, ":");
        // Exactly two pieces are required, so "wood:5:1" is rejected as well.
        const std::optional<int> amount = pieces.size() == 2 ? ParseInt(pieces[1]) : std::nullopt;
        if (amount)
            rewards.push_back({pieces[0], *amount});
        else if (rejected)
            rejected->push_back(entry);
    }
    return rewards;
}

// Columns are taken by position: id, title, sender, content, rewards. The header row is skipped
// without being read, so reordering the table's columns would mix up the fields.
OrderedMap<std::string, LetterConfig> LetterSystem::ParseConfig(std::string_view csvText)
{
    using framework::CSVTools;
    const framework::CsvGrid grid = CSVTools::SplitCsvGrid(csvText);
    Log::Info("[LetterSystem] CSV 解析: {} 列, {} 行", grid.Columns(), grid.Rows());
    OrderedMap<std::string, LetterConfig> letters;
    for (int row = 1; row < grid.Rows(); ++row) {
        LetterConfig letter;
        letter.letterId = Text::Trim(grid.CellOrEmpty(0, row));
        if (letter.letterId.empty())
            continue;
        letter.title = Text::Trim(grid.CellOrEmpty(1, row));
        letter.sender = Text::Trim(grid.CellOrEmpty(2, row));
        // The table writes a line break as a backslash followed by n; here the two characters
        // become a real one.
        letter.content = Text::Replace(Text::Trim(grid.CellOrEmpty(3, row)), "\\n", "\n");
        // The rewards column is optional; in a table with only four columns no letter has rewards.
        if (grid.Columns() >= 5)
            letter.rewards = ParseRewards(grid.CellOrEmpty(4, row));
        // When an id occurs twice, the later row replaces the earlier one.
        letters.insert_or_assign(letter.letterId, std::move(letter));
    }
    return letters;
}

void LetterSystem::OnCreate()
{
    // A second instance stops here, before it is kept across scenes or set up as a save module.
    if (!ProcessSingleton<LetterSystem>::Claim(this))
        return;
    GetNode()->KeepAcrossScenes();
    SaveModule::OnCreate();
}

void LetterSystem::OnStart()
{
    SaveModule::OnStart();
    LoadConfig();
    GameContent::battleContent().UOnEndBattle.Add(this, [this](GameContext&) { OnBattleEnd(); });
    // Quest claims are heard only if the quest system already exists at this point, so it has to
    // be created before this runs.
    if (QuestSystem* quests = QuestSystem::Instance())
        quests->OnQuestClaimed.Add(this, &LetterSystem::OnQuestClaimed);
}

void LetterSystem::OnDestroy()
{
    // Only the instance that held the claim unsubscribes and runs the base teardown.
    if (!ProcessSingleton<LetterSystem>::Release(this))
        return;
    // The battle handler is a lambda and cannot be named again, so it is removed through its
    // owner; the quest handler is removed by its method.
    GameContent::battleContent().UOnEndBattle.RemoveAll(this);
    if (QuestSystem* quests = QuestSystem::Instance())
        quests->OnQuestClaimed.Remove(this, &LetterSystem::OnQuestClaimed);
    SaveModule::OnDestroy();
}

void LetterSystem::LoadConfig()
{
    // Without the table no letter is known, so none can be delivered, but the ids restored from a
    // save stay as they are.
    const std::optional<std::string> text = Resources::LoadText(ConfigPath);
    if (!text) {
        Log::Error("[LetterSystem] 未找到 LetterConfig.csv");
        return;
    }
    Log::Info("[LetterSystem] CSV 文件长度: {}", Text::Length(*text));
    _letterConfigs = ParseConfig(*text);
    Log::Info("[LetterSystem] 加载了 {} 封信件配置", _letterConfigs.size());
    for (const auto& [id, letter] : _letterConfigs)
        Log::Info("[LetterSystem] - " + id + ": " + letter.title);
}

// Does not ask for a mailbox itself; callers that need one check it beforehand. A letter already
// received, or one missing from the table, changes nothing.
void LetterSystem::ReceiveLetter(std::string_view letterId)
{
    if (HasReceived(letterId))
        return;
    const LetterConfig* letter = GetConfig(letterId);
    if (!letter) {
        Log::Warning("[LetterSystem] 信件不存在: " + std::string(letterId));
        return;
    }
    // Marked before the event is raised, so a listener already finds the letter among the received
    // ones.
    _receivedLetters.insert(letter->letterId);
    Log::Info("[LetterSystem] 收到信件: " + letter->letterId);
    PopMsgPanel::ShowMsg("收到新信件：" + letter->title, ReceivedMessageSeconds);
    OnLetterReceived(letter->letterId);
}

void LetterSystem::NotifyMailboxBuilt()
{
    // Only the first notice counts; once the mailbox is known, further calls do nothing.
    if (_hasMailbox)
        return;
    _hasMailbox = true;
    Log::Info("[LetterSystem] 信箱已建造");
    // Checked here so that a table without the first letter causes neither a warning nor the log
    // line below.
    if (GetConfig(FirstLetter) && !HasReceived(FirstLetter)) {
        ReceiveLetter(FirstLetter);
        Log::Info("[LetterSystem] 收到老狼的初始信件");
    }
}

// A yes is remembered and never asked again, while a no is checked anew at each call, because the
// mailbox may be built later. Without a build controller the answer stays no.
bool LetterSystem::HasMailbox()
{
    if (_hasMailbox)
        return true;
    if (const Ref<BuildController> builds = GameContent::Context().buildCtrl) {
        _hasMailbox = builds->HasBuild(MailboxName);
        Log::Info("[LetterSystem] 从 buildCtrl 检测信箱: {}", _hasMailbox);
    } else {
        Log::Info("[LetterSystem] buildCtrl 为 null，使用缓存状态: {}", _hasMailbox);
    }
    return _hasMailbox;
}

bool LetterSystem::HasReceived(std::string_view letterId) const
{
    return _receivedLetters.contains(letterId);
}

bool LetterSystem::HasRead(std::string_view letterId) const
{
    return _readLetters.contains(letterId);
}

bool LetterSystem::HasClaimed(std::string_view letterId) const
{
    return _claimedLetters.contains(letterId);
}

// The pointer leads into `_letterConfigs`, so it must not be kept beyond a reload of the table.
const LetterConfig* LetterSystem::GetConfig(std::string_view letterId) const
{
    const auto found = _letterConfigs.find(letterId);
    return found == _letterConfigs.end() ? nullptr : &found->second;
}

std::vector<const LetterConfig*> LetterSystem::GetReceivedLetters() const
{
    std::vector<const LetterConfig*> letters;
    // A received id that the table no longer holds is left out of the list, which therefore has no
    // null entries; the id itself stays in the save.
    for (const std::string& id : _receivedLetters)
        if (const LetterConfig* letter = GetConfig(id))
            letters.push_back(letter);
    return letters;
}

int LetterSystem::GetUnreadCount() const
{
    int unread = 0;
    for (const std::string& id : _receivedLetters)
        unread += HasRead(id) ? 0 : 1;
    return unread;
}

void LetterSystem::MarkAsRead(std::string_view letterId)
{
    // A letter that has not arrived cannot be marked, so `_readLetters` gains no id here that was
    // not received. Marking twice changes nothing.
    if (HasReceived(letterId))
        _readLetters.insert(std::string(letterId));
}

bool LetterSystem::ClaimRewards(std::string_view letterId)
{
    const LetterConfig* letter = GetConfig(letterId);
    const Ref<Hero> hero = Hero::SceneHero();
    // False for a letter that was already claimed, is unknown or carries nothing, and when there
    // is no hero with a backpack to take the items.
    if (HasClaimed(letterId) || !letter || letter->rewards.empty() || !hero || !hero->backpack)
        return false;
    ItemList items;
    for (const LetterReward& reward : letter->rewards)
        if (const Ref<ItemData> data = PrefabManager::GetItemData(reward.itemId))
            items.push_back(std::make_shared<ItemInstance>(data, reward.amount, false, BlueprintQuality::Normal));
    // All or nothing: a letter whose items do not all fit stays unclaimed, so nothing that it carries is lost.
    if (!hero->backpack->CanAddAll(items)) {
        PopMsgPanel::ShowMsg("背包已满", FullBackpackMessageSeconds);
        return false;
    }
    // The stacks were tested together above, so the single results are not looked at.
    for (const ItemPtr& item : items)
        hero->backpack->AddItem(item);
    // Marked only after the items were handed over, so a refused claim can be tried again once
    // there is room.
    _claimedLetters.insert(letter->letterId);
    return true;
}

// True means that the letter was delivered by this very call: all the reasons for which
// `ReceiveLetter` would do nothing are ruled out first.
bool LetterSystem::TryDeliverByMailbox(std::string_view letterId)
{
    if (!HasMailbox() || !GetConfig(letterId) || HasReceived(letterId))
        return false;
    ReceiveLetter(letterId);
    return true;
}

void LetterSystem::OnBattleEnd()
{
    Log::Info("[LetterSystem] OnBattleEnd 被调用");
    // Asked once and kept, since `HasMailbox` may query the build controller and write to the log.
    const bool hasMailbox = HasMailbox();
    Log::Info("[LetterSystem] 是否有信箱: {}", hasMailbox);
    if (!hasMailbox)
        return;
    const Ref<BattleController> battles = GameContent::Context().battleCtrl;
    if (!battles || !battles->battle()) {
        Log::Info("[LetterSystem] battle 为 null");
        return;
    }
    // The battle keeps its fallen readable, also one that fell early and has left the field.
    const std::vector<Pin<Body>> enemies = battles->battle()->GetAllEnemy(0, true);
    Log::Info("[LetterSystem] 敌人数量: {}", enemies.size());
    for (const Pin<Body>& enemy : enemies) {
        // Each dead enemy counts, whoever won the battle; survivors bring no letter.
        if (!enemy || !enemy->IsDead())
            continue;
        const std::string name = EnemyName(*enemy);
        // The table ties a letter to an enemy by this id, so renaming the enemy's node cuts it off
        // from its letter.
        const std::string letterId = std::string(EnemyLetterPrefix) + name;
        Log::Info("[LetterSystem] 检查敌人: " + name + ", letterId: " + letterId);
        const LetterConfig* letter = GetConfig(letterId);
        Log::Info("[LetterSystem] 配置存在: {}, 已收到: {}", letter != nullptr, HasReceived(letterId));
        // Tested for each enemy anew: if three of the same name fell, the first brings the letter
        // and the other two find it received.
        if (letter && !HasReceived(letterId)) {
            ReceiveLetter(letterId);
            Log::Info("[LetterSystem] 收到新信件：" + letter->title);
        }
    }
}

void LetterSystem::OnQuestClaimed(const std::string& questId)
{
    // The quest is compared first, so claiming any other quest never reaches the mailbox check.
    if (questId == FinalQuest && TryDeliverByMailbox(LastLetter))
        Log::Info("[LetterSystem] 收到最后的信");
}

LetterSaveData LetterSystem::OnCaptureData()
{
    // Filled by position. The three lists have the same type, so swapping two of them would still
    // compile and would mix up received, read and claimed letters.
    return {ToList(_receivedLetters), ToList(_readLetters), ToList(_claimedLetters), _hasMailbox};
}

// Takes over the whole saved state, the mailbox flag included. Titles, texts and rewards are not
// in the save; they are looked up in the table by id.
void LetterSystem::OnApplyData(const LetterSaveData& data)
{
    Fill(_receivedLetters, data.receivedLetters);
    Fill(_readLetters, data.readLetters);
    Fill(_claimedLetters, data.claimedLetters);
    _hasMailbox = data.hasMailbox;
}

std::optional<LetterSaveData> LetterSystem::OnCreateData()
{
    return LetterSaveData{};
}

} // namespace ringpath::game
