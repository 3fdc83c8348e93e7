#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "game/presentation/screens/CanvasType.h"

#include <stack>
#include <vector>

namespace ringpath::game {

class BaseCanvas;

/// Keeps the two stacks of screens, popups and full panels, and applies their open and close rules. It lives on a node
/// kept across scenes, is the parent of every loaded screen, and closes the top screen when Escape goes down.
class CanvasManager : public Component {
public:
    /// The one manager, made by `AutoInit` when nothing made it yet.
    static Ref<CanvasManager> Singleton();
    static void AutoInit();

    /// Whether screens may ask for their page sounds; false for the first three seconds after the manager is made.
    static bool UiHasSound();
    static void SetUiHasSound(bool hasSound);

    // The stack rules, for `BaseCanvas::Open` and `BaseCanvas::Close`. A manager command changes no stack.
    void Open(Ref<BaseCanvas> showCanvas, CanvasType thisType, bool isManagerCommand);
    void Close(Ref<BaseCanvas> closeCanvas, bool isManagerCommand);

    bool HasAnyPanelOpen() const { return !popupPanels.empty() || !fullPanels.empty(); }
    /// No popup, and the top full panel is the inventory screen or one of its kind.
    bool OnlyMainCanvasShow() const;

    /// Appends the target after taking it out, or warns when it is not there.
    template <class T>
    static void MoveToTop(std::vector<T>& list, const T& target)
    {
        const auto found = std::ranges::find(list, target);
        if (found == list.end()) {
            WarnNotFound();
            return;
        }
        list.erase(found);
        list.push_back(target);
    }

    /// Writes a stack to the log from its top down, one element a line, and an empty line after them.
    template <class T>
    static void PrintStack(std::stack<T> stack)
    {
        for (; !stack.empty(); stack.pop())
            Log::Info("{}", stack.top());
        Log::Info("");
    }

    void CloseAllUI();
    void ShowAllUI();
    void ClearAllUI();

    const std::vector<Ref<BaseCanvas>>& PopupPanels() const { return popupPanels; }
    const std::vector<Ref<BaseCanvas>>& FullPanels() const { return fullPanels; }

    /// A close left no popup and the main inventory screen on top.
    Event<> BackShowMainCanvas;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void WarnNotFound();
    void OpenFullPanel(Ref<BaseCanvas> canvas);
    void CloseFullPanel(Ref<BaseCanvas> canvas);

    std::vector<Ref<BaseCanvas>> popupPanels;
    std::vector<Ref<BaseCanvas>> fullPanels;

    RINGPATH_FIELDS(CanvasManager, Component)
};

} // namespace ringpath::game
