/*
 * Plays story scripts one at a time on the shared dialogue screen and remembers which were
 * started, along with the story's flags. A script comes from the CSV table or from the caller, is
 * marked as triggered, and waits in `_queue` until no script plays, the screen is unused and no
 * tutorial runs. `_playing` and `_playingId` are set from the moment a script leaves the queue
 * until it ends, is displaced or finds the screen taken. The village chief's ending bypasses that
 * queue and goes straight to the screen. Only the triggered ids and the flags go into the save.
 */
#include "game/story/dialogue/DialogueSystem.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "framework/csv/CSVTools.h"
#include "game/combat/GameSpeedController.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/screens/dialogue/DialogueCanvas.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {
namespace {

// Stands in when the cell does not parse as a number. A written 0 does parse, so it is kept and
// shows the line at once.
constexpr float DefaultTypeSpeed = 0.03f;
constexpr float BackpackFullSeconds = 2;
constexpr float ChiefEndingTypeSpeed = 0.04f;
constexpr std::string_view ChiefEndingSpeaker = "电视猴";
constexpr std::array<std::string_view, 3> ChiefEndingLines = {
    "这就是云杉原野关于石溪村长和岩牙的故事...",
    "什么，你说没听懂什么故事？也许藏在信箱中，也藏在一些其他地方...",
    "总之，暂时就是这样。后面的事情，就请持续关注吧...",
};

// Built in code, so the ending needs no row in the dialogue table. Each call makes a fresh script
// of three lines, with the speaker's name also used as the name of the portrait.
std::shared_ptr<const DialogueRuntime> BuildChiefEnding()
{
    auto runtime = std::make_shared<DialogueRuntime>();
    runtime->dialogueId = DialogueSystem::VILLAGE_CHIEF_ENDING_ID;
    for (std::string_view text : ChiefEndingLines)
        runtime->lines.push_back({.speaker = std::string(ChiefEndingSpeaker),
                                  .portrait = std::string(ChiefEndingSpeaker),
                                  .text = std::string(text),
                                  .typeSpeed = ChiefEndingTypeSpeed});
    return runtime;
}

/// Into the backpack, else into the warehouse; false when neither takes the whole stack.
bool GiveToHero(const std::shared_ptr<Inventory>& backpack, const std::shared_ptr<ItemInstance>& item)
{
    if (backpack->AddItem(item))
        return true;
    // The warehouse may be absent; then a refusal by the backpack is final.
    const std::shared_ptr<Inventory>& warehouse = GameContent::Context().warehouseStorage;
    return warehouse && warehouse->AddItem(item);
}

} // namespace

RINGPATH_REGISTER(DialogueSystem)

void DialogueSystem::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<DialogueSystem>("DialogueSystem");
}

DialogueSystem* DialogueSystem::Instance()
{
    return ProcessSingleton<DialogueSystem>::Get();
}

// Only the instance that wins the claim is kept across scenes and set up as a save module; a
// second one stops before either step.
void DialogueSystem::OnCreate()
{
    if (!ProcessSingleton<DialogueSystem>::Claim(this))
        return;
    GetNode()->KeepAcrossScenes();
    SaveModule::OnCreate();
}

void DialogueSystem::OnStart()
{
    // An instance that lost the claim in `OnCreate` must neither restore the save nor load the
    // table.
    if (Instance() != this)
        return;
    TryRestoreData();
    LoadConfig();
}

void DialogueSystem::OnDestroy()
{
    // `Release` tells whether this instance held the claim, so one that never ran the base set-up
    // does not run the base teardown either.
    if (ProcessSingleton<DialogueSystem>::Release(this))
        SaveModule::OnDestroy();
}

OrderedMap<std::string, std::shared_ptr<const DialogueRuntime>> DialogueSystem::ParseTable(std::string_view csv)
{
    return ParseGrid(framework::CSVTools::SplitCsvGrid(csv));
}

OrderedMap<std::string, std::shared_ptr<const DialogueRuntime>>
DialogueSystem::ParseGrid(const framework::CsvGrid& grid)
{
    // Scripts stay mutable here while their lines are gathered; the result hands them out as
    // const.
    OrderedMap<std::string, std::shared_ptr<DialogueRuntime>> building;
    struct Columns {
        int id, speaker, portrait, text, typeSpeed, choiceText, choiceNext, actionType, actionParam, actionAmount;
    };
    // The values are matched to the fields by position, so these look-ups must stay in the order
    // in which `Columns` declares its members.
    const Columns column{grid.FindColumn("dialogueId"),  grid.FindColumn("speaker"),    grid.FindColumn("portrait"),
                         grid.FindColumn("text"),        grid.FindColumn("typeSpeed"),  grid.FindColumn("choiceText"),
                         grid.FindColumn("choiceNext"),  grid.FindColumn("actionType"), grid.FindColumn("actionParam"),
                         grid.FindColumn("actionAmount")};
    // Row 0 is the header.
    for (int row = 1; row < grid.Rows(); ++row) {
        const auto cell = [&](int at) { return grid.CellOrEmpty(at, row); };
        const std::string id = cell(column.id);
        // A row without an id is skipped; it does not continue the script of the row above.
        if (id.empty())
            continue;
        DialogueLine line{.speaker = cell(column.speaker),
                          .portrait = cell(column.portrait),
                          .text = cell(column.text),
                          .typeSpeed = ParseFloat(cell(column.typeSpeed)).value_or(DefaultTypeSpeed)};
        // Texts and targets are paired by position. With the texts "Yes|No" and the single target
        // "a", "Yes" leads to "a" and "No" gets an empty target, so the dialogue goes on with its
        // next line. Targets beyond the last text are ignored.
        if (const std::string choices = cell(column.choiceText); !choices.empty()) {
            const std::vector<std::string> next = Text::Split(cell(column.choiceNext), "|");
            const std::vector<std::string> texts = Text::Split(choices, "|");
            for (size_t i = 0; i < texts.size(); ++i)
                line.choices.push_back({.text = texts[i], .nextDialogueId = i < next.size() ? next[i] : ""});
        }
        // A row carries at most one action, and a type that is not a name of the enum gives none.
        // An amount that does not parse becomes 1. The action belongs to the line; choices get
        // none from the table.
        if (const std::optional<DialogueActionType> type = ParseEnum<DialogueActionType>(cell(column.actionType)))
            line.actions.push_back({.type = *type,
                                    .param = cell(column.actionParam),
                                    .amount = ParseInt(cell(column.actionAmount)).value_or(1)});
        // Rows with the same id join one script in table order, even when other ids stand between
        // them: rows a, b, a give "a" two lines and "b" one.
        auto& runtime = building[id];
        if (!runtime)
            runtime = std::make_shared<DialogueRuntime>(DialogueRuntime{.dialogueId = id});
        runtime->lines.push_back(std::move(line));
    }
    // Copies only the pointers, to turn them into pointers to const; the scripts themselves are
    // shared, not duplicated.
    OrderedMap<std::string, std::shared_ptr<const DialogueRuntime>> parsed;
    for (const auto& [id, runtime] : building)
        parsed.emplace(id, runtime);
    return parsed;
}

void DialogueSystem::LoadConfig()
{
    // The flag is raised before the file is read, so a missing table is reported once and not
    // looked for again at each `GetConfig`.
    if (std::exchange(_configLoaded, true))
        return;
    const std::optional<std::string> text = Resources::LoadText(ConfigPath);
    if (!text) {
        Log::Warning("[DialogueSystem] 未找到 DialogueConfig.csv");
        return;
    }
    Log::Info("[DialogueSystem] 加载CSV成功，长度: {}", Text::Length(*text));
    const framework::CsvGrid grid = framework::CSVTools::SplitCsvGrid(*text);
    Log::Info("[DialogueSystem] 解析CSV: {} 列, {} 行", grid.Columns(), grid.Rows());
    _dialogueConfigs = ParseGrid(grid);
    Log::Info("[DialogueSystem] 加载了 {} 个对话配置", _dialogueConfigs.size());
    for (const auto& [id, runtime] : _dialogueConfigs)
        Log::Info("  - {}: {} 行", id, runtime->lines.size());
}

std::shared_ptr<const DialogueRuntime> DialogueSystem::GetConfig(std::string_view dialogueId)
{
    // Lets callers ask for a script before `OnStart` has run.
    LoadConfig();
    const auto found = _dialogueConfigs.find(dialogueId);
    return found != _dialogueConfigs.end() ? found->second : nullptr;
}

void DialogueSystem::StartDialogue(std::string_view dialogueId)
{
    std::shared_ptr<const DialogueRuntime> runtime = GetConfig(dialogueId);
    if (!runtime) {
        Log::Warning("[DialogueSystem] 对话不存在: {}", dialogueId);
        return;
    }
    StartDialogue(std::move(runtime));
}

void DialogueSystem::StartDialogue(std::shared_ptr<const DialogueRuntime> runtime)
{
    if (!runtime || runtime->lines.empty())
        return;
    // Marked when it is queued, not when it is shown: `HasTriggered` is already true while the
    // script waits. Starting the same script again is not refused here; it queues once more.
    _triggeredDialogues.insert(runtime->dialogueId);
    // Copied first, because the next statement moves `runtime` away before it fills in the id.
    std::string id = runtime->dialogueId;
    _queue.push_back({.runtime = std::move(runtime), .dialogueId = std::move(id)});
    // `_playing` is tested as well as the screen, because a script that has just been handed over
    // may still be waiting for the screen to load. `PlayNext` takes the front of the queue, so
    // older entries go first.
    if (!_playing && ScreenIsFree())
        PlayNext();
}

bool DialogueSystem::ScreenIsFree()
{
    // Without a tutorial system, no tutorial counts as running.
    const TutorialSystem* tutorial = TutorialSystem::Instance();
    return !DialogueCanvas::IsInUse() && !(tutorial && tutorial->IsInTutorial());
}

// Picks up what could not play when it was queued: scripts that met a busy screen or a tutorial,
// and those that were displaced.
void DialogueSystem::OnUpdate()
{
    if (!_queue.empty() && !_playing && ScreenIsFree())
        PlayNext();
}

// The queue must not be empty; both callers make sure of it.
void DialogueSystem::PlayNext()
{
    Queued next = std::move(_queue.front());
    _queue.pop_front();
    Play(std::move(next));
}

void DialogueSystem::Play(Queued entry)
{
    // Set before the start event, so that a listener which starts another dialogue only queues it.
    _playing = entry.runtime;
    _playingId = entry.dialogueId;
    const std::string id = entry.dialogueId;
    // An entry that returns to the queue has `started` set, so its start is raised once however
    // often it is interrupted.
    if (!entry.started)
        OnDialogueStart(id);
    DialogueCanvas::GetSingleton({this, [this, entry = std::move(entry), id](Ref<DialogueCanvas> canvas) {
                                      // The screen may arrive late. If this script was displaced
                                      // or replaced meanwhile, the answer is stale and must not
                                      // open anything.
                                      if (_playing != entry.runtime)
                                          return;
                                      // The first loading of the screen took long enough for something else to
                                      // take it: wait for it to be free again.
                                      if (!ScreenIsFree()) {
                                          // Clearing both lets `OnUpdate` try again. The entry
                                          // goes to the front to keep its turn, and counts as
                                          // started because its start event was raised above.
                                          _playing = nullptr;
                                          _playingId.clear();
                                          Queued again = entry;
                                          again.started = true;
                                          _queue.push_front(std::move(again));
                                          return;
                                      }
                                      canvas->Open(CanvasType::PopUpPanel, false);
                                      // `lineIndex` is 0 for a fresh script and the interrupted
                                      // line for a displaced one. The end reports `id`, the script
                                      // first started, even when a choice led elsewhere.
                                      canvas->ResumeDialogue(entry.runtime, entry.lineIndex,
                                                             {this, [this, id] { OnPlayedToEnd(id); }});
                                  }});
}

void DialogueSystem::OnPlayedToEnd(std::string dialogueId)
{
    // Cleared before the end event, so a listener that starts the next dialogue does not find this
    // one still playing.
    _playing = nullptr;
    _playingId.clear();
    OnDialogueEnd(dialogueId);
}

// Ignored unless a script from the queue is playing. The entry keeps the id first started beside
// the script now on screen: if "a" led by a choice to "b" and was pushed off at line index 2, "b"
// resumes at 2 and its end is reported as "a".
void DialogueSystem::Displaced(std::shared_ptr<const DialogueRuntime> runtime, int lineIndex)
{
    if (!runtime || !_playing)
        return;
    _playing = nullptr;
    _queue.push_front({.runtime = std::move(runtime),
                       .dialogueId = std::exchange(_playingId, {}),
                       .lineIndex = lineIndex,
                       .started = true});
}

bool DialogueSystem::HasTriggered(std::string_view dialogueId) const
{
    return _triggeredDialogues.contains(dialogueId);
}

void DialogueSystem::SetFlag(const std::string& key, int value)
{
    _flags[key] = value;
}

int DialogueSystem::GetFlag(std::string_view key) const
{
    // Looked up without inserting, so asking for an unknown flag does not add it to the save. A
    // flag set to 0 reads the same as an absent one.
    const auto found = _flags.find(key);
    return found != _flags.end() ? found->second : 0;
}

void DialogueSystem::ExecuteAction(const DialogueAction& action)
{
    switch (action.type) {
    case DialogueActionType::GiveItem: {
        // Without a player or a hero there is nobody to give to, and the action does nothing.
        const Ref<PlayerController> player = GameContent::Context().playerCtrl;
        if (!player || !player->hero)
            return;
        const auto& items = ItemLibrary::Items();
        // `param` is matched against the item's name, exactly; the first match wins and empty
        // entries are passed over.
        const auto definition = std::ranges::find_if(
            items, [&](const Ref<ItemData>& each) { return each && each->itemName == action.param; });
        if (definition == items.end())
            return;
        const auto item = std::make_shared<ItemInstance>(*definition, action.amount, false, BlueprintQuality::Normal);
        // The message appears only when the warehouse could not take the item either.
        if (!GiveToHero(player->hero->backpack, item))
            PopMsgPanel::ShowMsg("背包已满", BackpackFullSeconds, true);
        return;
    }
    case DialogueActionType::StartQuest:
        if (QuestSystem* quests = QuestSystem::Instance())
            quests->StartQuest(action.param);
        return;
    case DialogueActionType::CompleteQuest:
        if (QuestSystem* quests = QuestSystem::Instance())
            quests->CompleteQuest(action.param);
        return;
    // `amount` is the flag's new value, not an increment; a table row without a readable amount
    // sets it to 1.
    case DialogueActionType::SetFlag: SetFlag(action.param, action.amount); return;
    case DialogueActionType::UnlockMap: return;
    }
}

void DialogueSystem::ShowVillageChiefEnding(Action onComplete)
{
    const std::string id(VILLAGE_CHIEF_ENDING_ID);
    if (HasTriggered(id)) {
        if (onComplete)
            onComplete();
        return;
    }
    // Marked before it is shown, so a second call during the ending runs its own `onComplete` at
    // once instead of showing the words twice.
    _triggeredDialogues.insert(id);
    Time::SetScale(0);
    OnDialogueStart(id);
    // Handed over directly, so `_playing` stays empty and `IsPlaying` is false throughout. The
    // callback owns `onComplete` until the end.
    DialogueCanvas::Show(BuildChiefEnding(),
                         {this, [this, id, onComplete = std::move(onComplete)] {
                              // The speed comes back first, so that the listeners of the end event
                              // and `onComplete` run after the standstill is lifted.
                              if (const Ref<GameSpeedController> speed = GameSpeedController::Instance())
                                  speed->ForceResumeSpeed();
                              OnDialogueEnd(id);
                              if (onComplete)
                                  onComplete();
                          }});
}

// The queue and the line being shown are not part of the save, though a waiting script's id is,
// since it was marked when queued.
DialogueSaveData DialogueSystem::OnCaptureData()
{
    DialogueSaveData data;
    data.triggeredDialogues.assign(_triggeredDialogues.begin(), _triggeredDialogues.end());
    for (const auto& [key, value] : _flags)
        data.flags.push_back({key, value});
    return data;
}

void DialogueSystem::OnApplyData(const DialogueSaveData& data)
{
    // Both are emptied first, so that loading replaces the state and nothing of the previous slot
    // remains.
    _triggeredDialogues.clear();
    _flags.clear();
    for (const std::string& id : data.triggeredDialogues)
        _triggeredDialogues.insert(id);
    for (const FlagEntry& flag : data.flags)
        _flags[flag.key] = flag.value;
}

std::optional<DialogueSaveData> DialogueSystem::OnCreateData()
{
    return DialogueSaveData{};
}

} // namespace ringpath::game
