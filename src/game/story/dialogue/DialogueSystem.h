#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ordered.h"
#include "game/save/BaseSaveModule.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::framework {
class CsvGrid;
}

namespace ringpath::game {

enum class DialogueActionType { GiveItem = 0, StartQuest = 1, CompleteQuest = 2, SetFlag = 3, UnlockMap = 4 };
RINGPATH_ENUM(DialogueActionType, GiveItem, StartQuest, CompleteQuest, SetFlag, UnlockMap)

/// Something a line or a choice does when the player moves past it.
struct DialogueAction {
    DialogueActionType type = DialogueActionType::GiveItem;
    std::string param;
    int amount = 1;
};

struct DialogueChoice {
    std::string text;
    /// Empty: the dialogue goes on with its next line.
    std::string nextDialogueId;
    std::vector<DialogueAction> actions;
};

struct DialogueLine {
    std::string speaker;
    /// The name of a picture under "UI/Portraits/".
    std::string portrait;
    std::string text;
    /// Seconds per character of the typewriter; 0 shows the line at once.
    float typeSpeed = 0.03f;
    std::vector<DialogueChoice> choices;
    std::vector<DialogueAction> actions;
};

/// One script of the dialogue table, its lines in table order. Shared: the screen keeps the one it plays.
struct DialogueRuntime {
    std::string dialogueId;
    std::vector<DialogueLine> lines;
};

struct FlagEntry {
    std::string key;
    int value = 0;
    RINGPATH_RECORD(FlagEntry, key, value)
};

struct DialogueSaveData {
    std::vector<std::string> triggeredDialogues;
    std::vector<FlagEntry> flags;
    RINGPATH_RECORD(DialogueSaveData, triggeredDialogues, flags)
};

/// The story's dialogue scripts, read from "configData/DialogueConfig", with the dialogues that have ever been
/// started and the story's flags. It plays a script on the dialogue screen and carries out the actions of its lines.
/// A script started while the screen is in use or a tutorial runs waits in a queue and plays when both are free; one
/// that a tutorial pushes off the screen goes back to the front of that queue and resumes at its line. It lives for
/// the whole process as the save module "Dialogue".
class DialogueSystem : public BaseSaveModule<DialogueSaveData> {
public:
    static constexpr std::string_view VILLAGE_CHIEF_ENDING_ID = "village_chief_ending";
    static constexpr std::string_view ConfigPath = "configData/DialogueConfig";

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// None while none lives.
    static DialogueSystem* Instance();

    std::string ModuleID() const override { return "Dialogue"; }

    /// Loads the table first when it has not been loaded. None for an unknown id.
    std::shared_ptr<const DialogueRuntime> GetConfig(std::string_view dialogueId);
    /// An unknown id is logged and does nothing else.
    void StartDialogue(std::string_view dialogueId);
    /// A missing script, or one without lines, starts nothing and is not marked.
    void StartDialogue(std::shared_ptr<const DialogueRuntime> runtime);
    bool HasTriggered(std::string_view dialogueId) const;

    void SetFlag(const std::string& key, int value);
    /// 0 when absent.
    int GetFlag(std::string_view key) const;

    void ExecuteAction(const DialogueAction& action);

    /// The short closing words after the village chief's defeat, once per save. The game stands still while they
    /// play; `onComplete` runs at the end, or at once when they were played before.
    void ShowVillageChiefEnding(Action onComplete);

    /// Scripts that wait for the screen, the one displaced first at the front.
    size_t QueuedCount() const { return _queue.size(); }
    /// Whether a script started here is on the screen now.
    bool IsPlaying() const { return _playing != nullptr; }

    /// The screen hands back the script that it played for this system when something else pushed it off, with the
    /// line it was on; after a choice that is another script than the one handed over.
    void Displaced(std::shared_ptr<const DialogueRuntime> runtime, int lineIndex);

    /// The table's scripts, as parsed from `csv`; rows are lines, found by their header's column names.
    static OrderedMap<std::string, std::shared_ptr<const DialogueRuntime>> ParseTable(std::string_view csv);

    Event<std::string> OnDialogueStart;
    Event<std::string> OnDialogueEnd;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    DialogueSaveData OnCaptureData() override;
    void OnApplyData(const DialogueSaveData& data) override;
    std::optional<DialogueSaveData> OnCreateData() override;

private:
    struct Queued {
        std::shared_ptr<const DialogueRuntime> runtime;
        /// The script that was started, whose id its end reports: a choice may have led `runtime` elsewhere since.
        std::string dialogueId;
        int lineIndex = 0;
        /// Raised as the start when it first reaches the screen.
        bool started = false;
    };

    void LoadConfig();
    static OrderedMap<std::string, std::shared_ptr<const DialogueRuntime>> ParseGrid(const framework::CsvGrid& grid);
    /// Whether the screen could take a script now: it is closed and unused, and no tutorial runs.
    static bool ScreenIsFree();
    void PlayNext();
    void Play(Queued entry);
    void OnPlayedToEnd(std::string dialogueId);

    OrderedMap<std::string, std::shared_ptr<const DialogueRuntime>> _dialogueConfigs;
    bool _configLoaded = false;
    OrderedSet<std::string> _triggeredDialogues;
    OrderedMap<std::string, int> _flags;
    std::deque<Queued> _queue;
    /// What was handed to the screen, and the id of the script started.
    std::shared_ptr<const DialogueRuntime> _playing;
    std::string _playingId;

    RINGPATH_FIELDS(DialogueSystem, SaveModule)
};

} // namespace ringpath::game
