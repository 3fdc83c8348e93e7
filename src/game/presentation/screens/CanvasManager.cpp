/*
 * Keeps popups and full panels in two vectors whose last element is the top screen. Screens report
 * opening and closing here, and the manager calls them back with `true`, a command that returns
 * before it touches a stack. A covered full panel is closed that way but keeps its entry, so that
 * closing the one above can open it again. Escape is polled on each update and goes to one screen,
 * looked for among the popups first.
 */
#include "game/presentation/screens/CanvasManager.h"

#include "engine/core/Store.h"
#include "engine/input/Input.h"
#include "framework/timing/UpdateEx.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/presentation/screens/BaseCanvas.h"
#include "game/story/screens/dialogue/DialogueCanvas.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {
namespace {

struct ManagerSlot {
    Ref<CanvasManager> singleton;
    bool uiHasSound = false;
};

ManagerSlot& Manager()
{
    return Store::Get<ManagerSlot>();
}

bool Holds(const std::vector<Ref<BaseCanvas>>& stack, const Ref<BaseCanvas>& canvas)
{
    return std::ranges::find(stack, canvas) != stack.end();
}

/// Screens opened this soon after the start ask for no page sound.
constexpr float quietSeconds = 3;

/// The screen that the back key closes: the top of the stack, except while a tutorial runs, whose dialogue screen
/// stands over every other screen, also over a dialog opened after the tutorial began.
Ref<BaseCanvas> EscapeTarget(const std::vector<Ref<BaseCanvas>>& stack)
{
    // Only the given stack is searched, from the top down. With a dialogue screen under a
    // confirmation, a running tutorial makes this return the dialogue screen; when the stack holds
    // no open one, the top is taken.
    if (const TutorialSystem* tutorial = TutorialSystem::Instance(); tutorial && tutorial->IsInTutorial())
        for (auto each = stack.rbegin(); each != stack.rend(); ++each)
            if (*each && (*each)->IsOpen() && dynamic_cast<const DialogueCanvas*>(each->Get()))
                return *each;
    // The stack must not be empty here, which `OnUpdate` checks before it calls.
    return stack.back();
}

} // namespace

RINGPATH_REGISTER(CanvasManager)

Ref<CanvasManager> CanvasManager::Singleton()
{
    if (!Manager().singleton)
        AutoInit();
    return Manager().singleton;
}

void CanvasManager::AutoInit()
{
    if (Manager().singleton)
        return;
    Manager().singleton = Node::CreateKept<CanvasManager>("CanvasManager");
}

bool CanvasManager::UiHasSound()
{
    return Manager().uiHasSound;
}

void CanvasManager::SetUiHasSound(bool hasSound)
{
    Manager().uiHasSound = hasSound;
}

void CanvasManager::OnCreate()
{
    SetUiHasSound(false);
    framework::UpdateEx::DelayRun(quietSeconds, [] { SetUiHasSound(true); });
}

void CanvasManager::OnDestroy()
{
    // A manager that is not the recorded one leaves the slot alone when it goes, so the recorded
    // one can still be found.
    if (ManagerSlot* slot = Store::Find<ManagerSlot>(); slot && slot->singleton == Ref<CanvasManager>(this))
        slot->singleton = nullptr;
}

void CanvasManager::OnUpdate()
{
    if (!Input::IsKeyDown(Key::Escape))
        return;
    const std::vector<Ref<BaseCanvas>>& stack = popupPanels.empty() ? fullPanels : popupPanels;
    if (stack.empty())
        return;
    // This is a reference of its own, since `Close` can erase the entry from the vector that
    // `stack` refers to.
    const Ref<BaseCanvas> top = EscapeTarget(stack);
    if (!top->IgnoresEscape())
        top->Close(false);
}

void CanvasManager::Open(Ref<BaseCanvas> showCanvas, CanvasType thisType, bool isManagerCommand)
{
    if (thisType == CanvasType::ShowAlways || isManagerCommand)
        return;
    if (thisType == CanvasType::FullPanel) {
        OpenFullPanel(showCanvas);
        return;
    }
    if (Holds(popupPanels, showCanvas))
        Log::Warning("UI管理已经添加这个弹窗: {}", showCanvas->GetNode()->Name());
    else
        popupPanels.push_back(showCanvas);
}

void CanvasManager::OpenFullPanel(Ref<BaseCanvas> canvas)
{
    if (Holds(fullPanels, canvas)) {
        // The loop runs over a copy, so a screen that changes `fullPanels` while it closes cannot
        // invalidate the iteration.
        for (const Ref<BaseCanvas>& other : std::vector(fullPanels))
            if (other != canvas) {
                other->Close(true);
                if (other->GetNode()->IsActiveSelf())
                    other->GetNode()->SetActive(false);
            }
        // With A, B and C stacked, opening A again gives B, C, A. `MoveToTop` erases before it
        // appends, so its target must not refer into the list; `canvas` is a separate copy.
        MoveToTop(fullPanels, canvas);
        return;
    }
    // Opening B over A closes A but leaves A, B on the stack, which is what lets `CloseFullPanel`
    // bring A back.
    if (!fullPanels.empty())
        fullPanels.back()->Close(true);
    fullPanels.push_back(canvas);
}

void CanvasManager::Close(Ref<BaseCanvas> closeCanvas, bool isManagerCommand)
{
    if (isManagerCommand)
        return;
    switch (closeCanvas->GetCanvasType()) {
    case CanvasType::ShowAlways: break;
    case CanvasType::FullPanel: CloseFullPanel(closeCanvas); break;
    case CanvasType::PopUpPanel:
        if (const auto found = std::ranges::find(popupPanels, closeCanvas); found != popupPanels.end())
            popupPanels.erase(found);
        else
            Log::Warning("UI管理不存在这个弹窗");
        break;
    }
    // This is reached after a `ShowAlways` screen closes too, and after a close that was refused
    // with a warning.
    if (OnlyMainCanvasShow() && !BackShowMainCanvas.IsEmpty())
        BackShowMainCanvas();
}

void CanvasManager::CloseFullPanel(Ref<BaseCanvas> canvas)
{
    if (!Holds(fullPanels, canvas)) {
        Log::Warning("UI管理不存在这个全屏界面");
        return;
    }
    if (fullPanels.back() != canvas) {
        Log::Warning("UI管理的最上层全屏界面不是这个");
        return;
    }
    // The entry goes before the panel below opens, so that panel is already the top while its
    // `Open` runs.
    fullPanels.pop_back();
    if (!fullPanels.empty())
        fullPanels.back()->Open(CanvasType::FullPanel, true);
}

bool CanvasManager::OnlyMainCanvasShow() const
{
    return popupPanels.empty() && !fullPanels.empty() && dynamic_cast<InventoryCanvas*>(fullPanels.back().Get());
}

void CanvasManager::WarnNotFound()
{
    Log::Warning("元素未找到，无法移动到列表末尾。");
}

void CanvasManager::CloseAllUI()
{
    for (std::vector<Ref<BaseCanvas>>* stack : {&popupPanels, &fullPanels}) {
        for (const Ref<BaseCanvas>& canvas : std::vector(*stack)) {
            canvas->GetNode()->SetActive(false);
            canvas->Close(true);
        }
        stack->clear();
    }
}

void CanvasManager::ShowAllUI()
{
    // The pairs hold copies of both stacks, so the loop does not depend on what the screens do to
    // the originals.
    for (const auto& [stack, type] :
         {std::pair{popupPanels, CanvasType::PopUpPanel}, {fullPanels, CanvasType::FullPanel}})
        for (const Ref<BaseCanvas>& canvas : stack) {
            canvas->GetNode()->SetActive(true);
            canvas->Open(type, true);
        }
}

void CanvasManager::ClearAllUI()
{
    CloseAllUI();
    popupPanels.clear();
    fullPanels.clear();
}

} // namespace ringpath::game
