#pragma once

#include "../../presentation/ScreenFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/controls/Button.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/screens/dialogue/DialogueCanvas.h"

namespace ringpath::game {

/// The real screens over a small dialogue table of the test's own, with the dialogue system made.
class DialogueFixture : public ScreenFixture {
protected:
    /// Rows below the table's header; lines of one id play in row order.
    void UseTable(std::string_view rows)
    {
        AddContent("configData/DialogueConfig.csv",
                   std::string("dialogueId,speaker,portrait,text,typeSpeed,choiceText,choiceNext,actionType,"
                               "actionParam,actionAmount\n") +
                       std::string(rows));
        DialogueSystem::AutoCreate();
        Step();
    }

    static DialogueSystem& Dialogues() { return *DialogueSystem::Instance(); }
    static Ref<DialogueCanvas> Screen() { return DialogueCanvas::Singleton(); }
    static std::string Shown() { return Screen()->contentText->GetText(); }
    static std::string Speaker() { return Screen()->speakerText->GetText(); }
    static bool ContinueShown() { return Screen()->continueButton->GetNode()->IsActive(); }

    /// Loads the screen and lets its opening finish.
    void Settle() { StepSeconds(0.4f); }

    /// Away from every button: on the box's text.
    void TapBox() { Tap({540, 1620}); }
    /// Clicks the shown choice of that index.
    void Choose(int index)
    {
        std::vector<Ref<Node>> shown;
        for (const Ref<Node>& child : Screen()->choiceContainer->GetNode()->Children())
            if (child->IsActive())
                shown.push_back(child);
        PointerDispatcher::Click(shown.at(static_cast<size_t>(index)));
        Step();
    }

    /// The ids that the dialogue system reported as ended, in order.
    void ListenForEnds()
    {
        Dialogues().OnDialogueEnd.Add(
            Callback<void(std::string)>::Unowned([this](std::string id) { ended.push_back(std::move(id)); }));
    }

    std::vector<std::string> ended;
};

} // namespace ringpath::game
