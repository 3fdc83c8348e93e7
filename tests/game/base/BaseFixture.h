#pragma once

#include "engine/scene/Scenes.h"
#include "game/base/Build.h"
#include "game/base/BuildController.h"
#include "game/base/BuildingCard.h"
#include "game/base/CardGridController.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/config/PrefabManager.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hub/GameContent.h"
#include "game/save/SaveManager.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/tutorial/TutorialSystem.h"
#include "support/EngineTest.h"

namespace ringpath::game {

/// The real base scene with the real building templates, entered as a new game of the first slot.
class BaseFixture : public EngineTest {
protected:
    void EnterBase()
    {
        PrefabManager::LoadPrefabs();
        Scenes::Load("Building");
        Step(2);
    }

    /// For a scene without buildings, as an expedition's map is.
    void LeaveBase()
    {
        AddContent("Scenes/Away.yaml", "children: []");
        Scenes::Load("Away");
        Step(2);
    }

    /// The systems that the base's lessons reach, created in the launcher's order, the tutorials last.
    void StartLessonSystems()
    {
        CraftingManager::AutoCreate();
        BuildUnlockSystem::AutoCreate();
        HeroLevelSystem::AutoCreate();
        DialogueSystem::AutoCreate();
        QuestSystem::AutoCreate();
        TutorialSystem::AutoCreate();
        Step(2);
    }

    static Ref<BuildController> Builds() { return GameContent::Context().buildCtrl; }
    static Ref<CardGridController> Grid() { return CardGridController::Instance(); }

    static Ref<BuildingCard> CardOf(std::string_view name)
    {
        const Ref<Build> build = Builds()->GetBuild(name);
        return build ? Grid()->GetCard(build) : nullptr;
    }
    static int SlotOf(std::string_view name)
    {
        const Ref<BuildingCard> card = CardOf(name);
        return card ? card->globalSlotIndex : -1;
    }

    /// The buildings that a capture would save, as name@slot:level.
    static std::vector<std::string> Saved(const BuildControllerSaveData& data)
    {
        std::vector<std::string> entries;
        for (const BuildData& entry : data.builds)
            entries.push_back(fmt::format("{}@{}:{}", entry.prefabName, entry.slotIndex, entry.level));
        return entries;
    }
    static BuildControllerSaveData Pending()
    {
        BuildControllerSaveData data;
        SaveManager::Instance()->TryGetPendingData(BuildController::MODULE_ID, data);
        return data;
    }
};

} // namespace ringpath::game
