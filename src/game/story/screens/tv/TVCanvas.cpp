/*
 * Runs the list of ad unlocks and decides whether a story dialogue comes before it. Show asks
 * GetPendingDialogue; if a dialogue starts, the canvas remembers its id and opens from
 * OnDialogueEnded, otherwise it opens at once. Refresh rebuilds the rows and the ad-free texts
 * from AdUnlockSystem, both on opening and, while the canvas is enabled, on each OnUnlockChanged.
 * A row starts its own ad and sets itself up again when that succeeds.
 */
#include "game/story/screens/tv/TVCanvas.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/letters/LetterSystem.h"

namespace ringpath::game {
namespace {

/// Total views from which the screen shows the way to the ad-free card.
constexpr int AdCountShownFrom = 6;

void SetLabel(const OptionalRef<Label>& label, std::string_view text)
{
    if (label)
        label->SetText(text);
}

void SetShown(const Ref<Node>& node, bool shown)
{
    if (node)
        node->SetActive(shown);
}

} // namespace

RINGPATH_REGISTER(TVUnlockItem)
RINGPATH_REGISTER(TVCanvas)

void TVUnlockItem::Setup(const AdUnlockConfig& config)
{
    _config = config;
    const AdUnlockSystem* ads = AdUnlockSystem::Instance();
    SetLabel(nameText, config.displayName);
    // Without the ad system the row still draws, with 0 views and not unlocked.
    SetLabel(progressText, fmt::format("({}/{})", ads ? ads->GetWatchedCount(config.type) : 0, config.requiredAds));
    const bool unlocked = ads && ads->IsUnlocked(config.type);
    SetLabel(buttonText, unlocked ? "已解锁" : "激活");
    if (watchButton) {
        watchButton->SetInteractable(!unlocked);
        // Setup runs again on the same row after a successful ad, so the old listener has to go
        // first, or one click would start two ads.
        watchButton->onClick.Clear();
        watchButton->onClick.Add(this, &TVUnlockItem::OnWatchClick);
    }
    if (highlightFrame)
        highlightFrame->SetActive(!unlocked);
}

void TVUnlockItem::OnWatchClick()
{
    AdUnlockSystem* ads = AdUnlockSystem::Instance();
    if (!_config || !ads)
        return;
    // Disabled until one of the two callbacks answers, so that a second click cannot ask for
    // another ad meanwhile.
    if (watchButton)
        watchButton->SetInteractable(false);
    SetLabel(buttonText, "加载中...");
    const Ref<TVUnlockItem> self(this);
    // The callback carries its own copy of the config, so it does not read the row's field, which
    // Setup overwrites.
    const AdUnlockConfig config = *_config;
    ads->WatchAdToUnlock(
        config.type,
        [self, config] {
            if (self)
                self->Setup(config);
        },
        [self] {
            if (!self)
                return;
            // The failed ad leaves the config as it was, so only the text and the button are
            // restored for another try.
            SetLabel(self->buttonText, "观看广告");
            if (self->watchButton)
                self->watchButton->SetInteractable(true);
        });
}

void TVCanvas::GetSingleton(Callback<void(Ref<TVCanvas>)> callback)
{
    BaseCanvas::GetSingleton<TVCanvas>(std::move(callback));
}

// The ending is tested before the intro: a player who has the last letter but has seen neither
// dialogue gets the ending first and the intro on a later use. Without a dialogue system nothing
// is pending, and the screen opens directly.
std::string TVCanvas::GetPendingDialogue()
{
    const DialogueSystem* dialogues = DialogueSystem::Instance();
    if (!dialogues)
        return {};
    const LetterSystem* letters = LetterSystem::Instance();
    if (letters && letters->HasReceived(LastLetterId) && !dialogues->HasTriggered(EndingDialogueId))
        return std::string(EndingDialogueId);
    if (!dialogues->HasTriggered(IntroDialogueId))
        return std::string(IntroDialogueId);
    return {};
}

void TVCanvas::Show()
{
    GetSingleton(Callback<void(Ref<TVCanvas>)>::Unowned([](Ref<TVCanvas> canvas) {
        const std::string pending = GetPendingDialogue();
        DialogueSystem* dialogues = DialogueSystem::Instance();
        if (!pending.empty() && dialogues) {
            dialogues->StartDialogue(pending);
            // A dialogue that could not start (missing, or without lines) would never end: the screen opens at once.
            if (dialogues->HasTriggered(pending)) {
                // The id is stored before the listener is added, because OnDialogueEnded compares
                // each ended dialogue with it.
                canvas->_awaitedDialogue = pending;
                dialogues->OnDialogueEnd.Add(canvas, &TVCanvas::OnDialogueEnded);
                return;
            }
        }
        canvas->OpenAndRefresh();
    }));
}

void TVCanvas::OnDialogueEnded(const std::string& dialogueId)
{
    // Another dialogue that was on the screen before ours ends first.
    if (dialogueId != _awaitedDialogue)
        return;
    // Listening stops before the screen opens, so dialogues that end later do not open it again.
    _awaitedDialogue.clear();
    if (DialogueSystem* dialogues = DialogueSystem::Instance())
        dialogues->OnDialogueEnd.Remove(this, &TVCanvas::OnDialogueEnded);
    OpenAndRefresh();
}

void TVCanvas::OpenAndRefresh()
{
    Open(CanvasType::PopUpPanel, false);
    Refresh();
}

void TVCanvas::OnStart()
{
    if (closeButton)
        closeButton->onClick.Add(this, &BaseCanvas::OnCloseClick);
}

void TVCanvas::OnEnable()
{
    // Paired with OnDisable: a canvas that is disabled does not redraw on unlock changes and
    // catches up in OpenAndRefresh.
    if (AdUnlockSystem* ads = AdUnlockSystem::Instance())
        ads->OnUnlockChanged.Add(this, &TVCanvas::Refresh);
}

void TVCanvas::OnDisable()
{
    if (AdUnlockSystem* ads = AdUnlockSystem::Instance())
        ads->OnUnlockChanged.Remove(this, &TVCanvas::Refresh);
}

void TVCanvas::Refresh()
{
    const AdUnlockSystem* ads = AdUnlockSystem::Instance();
    if (!ads)
        return;
    UpdateAdCountText();
    if (!_itemPool)
        _itemPool = std::make_unique<framework::SelfGrowthPrefab<TVUnlockItem>>(itemTemplate, false);
    // The rows of the last refresh are cleared before new ones are handed out, since the set of
    // visible unlocks may have changed.
    _itemPool->DestroyAllGC();
    for (const AdUnlockConfig& config : AdUnlockSystem::GetAllConfigs())
        if (ads->IsVisible(config.type))
            _itemPool->GetNext(true)->Setup(config);
}

// Shows at most one of two texts: with the ad-free card the daily activation, without it the
// progress towards the card.
void TVCanvas::UpdateAdCountText()
{
    const AdUnlockSystem* ads = AdUnlockSystem::Instance();
    if (!ads) {
        SetShown(adCountText ? adCountText->GetNode() : nullptr, false);
        SetShown(dailyActivateParent, false);
        return;
    }
    if (ads->HasAdFreeCard()) {
        SetShown(adCountText ? adCountText->GetNode() : nullptr, false);
        SetShown(dailyActivateParent, true);
        SetLabel(dailyActivateText, ads->IsDailyAdFreeActivated()
                                        ? std::string("<color=#00FF00>当日免广已激活</color>")
                                        : fmt::format("观看({}/{})激活图腾之力(免广)", ads->DailyAdCount(),
                                                      AdUnlockSystem::DAILY_AD_FREE_REQUIRED));
        return;
    }
    SetShown(dailyActivateParent, false);
    // At 5 views in total the count stays hidden, at 6 it appears.
    const bool shown = ads->TotalAdsWatched() >= AdCountShownFrom;
    SetShown(adCountText ? adCountText->GetNode() : nullptr, shown);
    if (shown)
        SetLabel(adCountText, fmt::format("观看 {}/{} 个广告获得图腾之力(免广)", ads->TotalAdsWatched(),
                                          AdUnlockSystem::AD_FREE_REQUIRED));
}

} // namespace ringpath::game
