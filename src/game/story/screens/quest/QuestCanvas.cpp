/*
 * Shows the player's quests as pooled rows under an optional hint for an empty list. Show opens
 * the screen and fills it; after that, the quest system's events rebuild the whole list through
 * Refresh while the screen is open. Subscriptions are made in OnStart and removed in OnDestroy,
 * with `_subscribed` recording whether they were made at all.
 */
#include "game/story/screens/quest/QuestCanvas.h"

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/screens/quest/QuestItemUI.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(QuestCanvas)

void QuestCanvas::GetSingleton(Callback<void(Ref<QuestCanvas>)> callback)
{
    BaseCanvas::GetSingleton<QuestCanvas>(std::move(callback));
}

void QuestCanvas::Show()
{
    GetSingleton(Callback<void(Ref<QuestCanvas>)>::Unowned([](Ref<QuestCanvas> canvas) {
        canvas->Open(CanvasType::PopUpPanel, false);
        canvas->Refresh();
    }));
}

bool QuestCanvas::IsUnlocked()
{
    const TutorialSystem* tutorials = TutorialSystem::Instance();
    // Without a tutorial system the screen counts as locked.
    return tutorials && tutorials->IsCompleted(UnlockTutorial);
}

void QuestCanvas::OnStart()
{
    if (closeButton)
        closeButton->onClick.Add(this, &BaseCanvas::OnCloseClick);
    if (QuestSystem* quests = QuestSystem::Instance()) {
        quests->OnQuestStarted.Add(this, &QuestCanvas::OnQuestChanged);
        quests->OnQuestCompleted.Add(this, &QuestCanvas::OnQuestChanged);
        quests->OnQuestClaimed.Add(this, &QuestCanvas::OnQuestChanged);
        quests->OnObjectiveProgress.Add(this, &QuestCanvas::OnProgress);
        _subscribed = true;
    }
}

void QuestCanvas::OnDestroy()
{
    // The system is looked up again because it may be gone by now, and the flag skips the removal
    // if it did not exist at start.
    if (QuestSystem* quests = QuestSystem::Instance(); quests && _subscribed) {
        quests->OnQuestStarted.RemoveAll(this);
        quests->OnQuestCompleted.RemoveAll(this);
        quests->OnQuestClaimed.RemoveAll(this);
        quests->OnObjectiveProgress.RemoveAll(this);
    }
    BaseCanvas::OnDestroy();
}

void QuestCanvas::OnQuestChanged(const std::string& /*questId*/)
{
    // A closed screen can ignore the event, since Show refreshes after opening.
    if (IsOpen())
        Refresh();
}

void QuestCanvas::OnProgress(const std::string& /*questId*/, int /*objectiveIndex*/)
{
    if (IsOpen())
        Refresh();
}

void QuestCanvas::Refresh()
{
    if (!_questPool && rowPrefab)
        _questPool = std::make_shared<framework::SelfGrowthPrefab<QuestItemUI>>(Ref<QuestItemUI>(rowPrefab), false);
    if (_questPool)
        _questPool->DestroyAllGC();
    QuestSystem* quests = QuestSystem::Instance();
    std::vector<QuestRuntime> main;
    std::vector<QuestRuntime> others;
    if (quests) {
        for (QuestRuntime& quest : quests->GetActiveQuests()) {
            const QuestState state = quests->GetState(quest.questId);
            // Quests in any other state get no row, even if the system lists them as active.
            if (state != QuestState::InProgress && state != QuestState::Completed)
                continue;
            (quest.type == QuestType::Main ? main : others).push_back(std::move(quest));
        }
        // Completed quests move to the front, and the stable sort keeps the system's order within
        // both groups. This has to come before the cut: with a limit of 2 and A running, B
        // completed, C running, the order becomes B, A, C, and C is dropped.
        std::ranges::stable_sort(others, {}, [quests](const QuestRuntime& quest) {
            return quests->GetState(quest.questId) == QuestState::Completed ? 0 : 1;
        });
        // The limit applies only to the quests that are not main quests; those are all shown,
        // ahead of the others.
        if (others.size() > MaxSideQuestsToShow)
            others.resize(MaxSideQuestsToShow);
        main.insert(main.end(), others.begin(), others.end());
    }
    // Set before the early return, so the hint also appears when there is no quest system.
    if (emptyHint)
        emptyHint->SetActive(main.empty());
    if (!_questPool || !quests)
        return;
    for (const QuestRuntime& quest : main)
        _questPool->GetNext(true)->Setup(quest, quests->GetProgress(quest.questId));
}

std::vector<Ref<QuestItemUI>> QuestCanvas::ShownRows() const
{
    std::vector<Ref<QuestItemUI>> rows;
    if (!_questPool || !rowPrefab || !rowPrefab->GetNode()->Parent())
        return rows;
    // Walks the template's siblings, so rows come in display order. The pool's index filters out
    // siblings that are not its rows, and inactive ones are left out.
    for (const Ref<Node>& node : rowPrefab->GetNode()->Parent()->Children())
        if (node->IsActiveSelf())
            if (const Ref<QuestItemUI> row = node->Get<QuestItemUI>(); row && _questPool->IndexOf(row) >= 0)
                rows.push_back(row);
    return rows;
}

} // namespace ringpath::game
