#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ordered.h"
#include "game/save/BaseSaveModule.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

/// One item that a letter carries, by item name.
struct LetterReward {
    std::string itemId;
    int amount = 0;
};

/// One letter of the letter table.
struct LetterConfig {
    std::string letterId;
    std::string title;
    std::string sender;
    std::string content;
    /// In written order.
    std::vector<LetterReward> rewards;
};

struct LetterSaveData {
    std::vector<std::string> receivedLetters;
    std::vector<std::string> readLetters;
    std::vector<std::string> claimedLetters;
    bool hasMailbox = false;
    RINGPATH_RECORD(LetterSaveData, receivedLetters, readLetters, claimedLetters, hasMailbox)
};

/// The story letters of the slot: which have arrived in the mailbox, which have been read and whose items have been
/// claimed, and whether the base has a mailbox at all. Letters arrive when the mailbox is first set up, when the
/// build bench raises it, after a battle against an enemy that has a letter of its own, and with the last main quest.
/// It lives for the whole process, on a node of its own, as the save module "Letter".
class LetterSystem : public BaseSaveModule<LetterSaveData> {
public:
    static constexpr const char* MODULE_ID = "Letter";
    static constexpr std::string_view ConfigPath = "configData/LetterConfig";
    static constexpr std::string_view MailboxName = "信箱";
    static constexpr std::string_view FirstLetter = "letter_老狼";
    static constexpr std::string_view LastLetter = "letter_最后的信";
    static constexpr std::string_view FinalQuest = "main_29_defeat_final_boss";
    /// An enemy's own letter is this prefix and the enemy's name.
    static constexpr std::string_view EnemyLetterPrefix = "letter_";

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// None while none lives.
    static LetterSystem* Instance();

    /// The letter table read from its text: a header row, then columns by position. A later row with the same id
    /// replaces the earlier one.
    static OrderedMap<std::string, LetterConfig> ParseConfig(std::string_view csvText);
    /// "item:amount" entries between commas, in written order. An entry that is not exactly a name and a whole number
    /// is dropped, and added to `rejected` when it is given.
    static std::vector<LetterReward> ParseRewards(std::string_view cell, std::vector<std::string>* rejected = nullptr);

    /// Delivers a defined letter that has not arrived yet, with a floating notice.
    void ReceiveLetter(std::string_view letterId);
    /// The mailbox has been set up, built or restored; the first time brings the old wolf's letter.
    void NotifyMailboxBuilt();

    /// In the base scene it asks the building controller, elsewhere it trusts what it last knew. Once true it stays.
    bool HasMailbox();
    bool HasReceived(std::string_view letterId) const;
    bool HasRead(std::string_view letterId) const;
    bool HasClaimed(std::string_view letterId) const;
    /// None for a letter the table does not define.
    const LetterConfig* GetConfig(std::string_view letterId) const;
    /// In order of arrival, without letters whose definition has gone.
    std::vector<const LetterConfig*> GetReceivedLetters() const;
    int GetUnreadCount() const;
    /// Only a received letter can be read.
    void MarkAsRead(std::string_view letterId);
    /// Puts the letter's items into the hero's backpack, all or nothing; false, with nothing given, when the letter
    /// was claimed, has no items, the scene has no hero or the backpack cannot take them all.
    bool ClaimRewards(std::string_view letterId);

    /// With the letter's id.
    Event<const std::string&> OnLetterReceived;

    std::string ModuleID() const override { return MODULE_ID; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    LetterSaveData OnCaptureData() override;
    void OnApplyData(const LetterSaveData& data) override;
    std::optional<LetterSaveData> OnCreateData() override;

private:
    void LoadConfig();
    void OnBattleEnd();
    void OnQuestClaimed(const std::string& questId);
    /// Delivers the letter when the base has a mailbox and the letter is defined and has not arrived.
    bool TryDeliverByMailbox(std::string_view letterId);

    OrderedMap<std::string, LetterConfig> _letterConfigs;
    OrderedSet<std::string> _receivedLetters;
    OrderedSet<std::string> _readLetters;
    OrderedSet<std::string> _claimedLetters;
    bool _hasMailbox = false;

    RINGPATH_FIELDS(LetterSystem, SaveModule)
};

} // namespace ringpath::game
