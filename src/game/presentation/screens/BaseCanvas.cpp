/*
 * Opens or closes a screen by telling CanvasManager first, then refreshing the draw order, then
 * starting the scale animation. Draw order follows sibling order: Open moves the node behind its
 * siblings in the list, and the shared event makes the live screens copy their sibling index to
 * their canvas. LoadCopy supplies the switched-off copies that the header's templates hand out.
 */
#include "game/presentation/screens/BaseCanvas.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/juice/JuicyUIManager.h"
#include "game/presentation/screens/UICanvasTool.h"

namespace ringpath::game {
namespace {

constexpr float openSeconds = 0.26f;
constexpr float closeSeconds = 0.2f;
/// A full panel grows down to its size and back up when it goes; a popup grows from nothing.
constexpr float fullPanelFarScale = 1.5f;

} // namespace

RINGPATH_REGISTER(BaseCanvas)

Ref<Canvas> BaseCanvas::GetCanvas()
{
    if (!canvas)
        canvas = GetNode()->Get<Canvas>();
    return canvas;
}

Ref<Node> BaseCanvas::Root()
{
    if (!root)
        for (const Ref<Node>& child : GetNode()->Children())
            if (child->Name() == "root") {
                root = child;
                break;
            }
    return root;
}

Ref<Group> BaseCanvas::GetGroup()
{
    // Root() fills the cached member, which is why root can be used directly after it.
    if (!group && Root())
        group = root->Get<Group>();
    return group;
}

void BaseCanvas::OnCreate()
{
    CallOrderRefresh().Add(this, &BaseCanvas::RefreshOrder);
}

void BaseCanvas::OnDestroy()
{
    // The shared event may already be gone by now, so it is looked up before it is used.
    if (Store::Find<OrderRefresh>())
        CallOrderRefresh().Remove(this, &BaseCanvas::RefreshOrder);
}

void BaseCanvas::Open(CanvasType type, bool isManagerCommand)
{
    canvasType = type;
    CanvasManager::Singleton()->Open(this, type, isManagerCommand);
    OrderInTop();
    CallOrderRefresh()();
    // isOpen is set by the animation's callback, not here, so IsOpen can still be false after Open
    // has returned.
    OpenAnim({this, [this] { isOpen = true; }});
}

void BaseCanvas::Close(bool isManagerCommand)
{
    // Taken out before it is called: a callback that closes this screen again doesn't run twice,
    // and one that it sets stays for the next close.
    if (const Action once = std::exchange(closeOnceCallback, nullptr))
        once();
    isOpen = false;
    // Has to come before CloseAnim, which reads the manager's full panels to decide whether to
    // animate.
    CanvasManager::Singleton()->Close(this, isManagerCommand);
    CallOrderRefresh()();
    CloseAnim(nullptr);
}

void BaseCanvas::OrderInTop()
{
    GetNode()->MoveToLastSibling();
}

void BaseCanvas::RefreshOrder()
{
    if (GetCanvas())
        canvas->SetSortingOrder(GetNode()->SiblingIndex());
}

void BaseCanvas::RequestPageSound(SoundName popupSound, SoundName panelSound) const
{
    if (开启或关闭时播放页面音效 && CanvasManager::UiHasSound())
        SoundManager::PlaySound(canvasType == CanvasType::PopUpPanel ? popupSound : panelSound, nullptr, 1, 1);
}

void BaseCanvas::OpenAnim(Action callback)
{
    // The buttons are walked on the first opening only; those added later get no press feedback
    // from here.
    if (!std::exchange(_juicyApplied, true))
        JuicyUIManager::ApplyToAllButtons(GetNode(), true);
    const float startScale = canvasType == CanvasType::FullPanel ? fullPanelFarScale : 0;
    UICanvasTool::OpenAnimJuicy_Scale(*this, std::move(callback), startScale, 1, openSeconds, Ease::OutQuart);
    RequestPageSound(SoundName::default_ui_小屏打开, SoundName::default_ui_全屏打开);
}

void BaseCanvas::CloseAnim(Action callback)
{
    // While the manager still lists a full panel, a closing one skips the animation, the sound and
    // the callback.
    if (canvasType == CanvasType::FullPanel && !CanvasManager::Singleton()->FullPanels().empty()) {
        // Hidden at once, and the opening that may be under way must not finish on a hidden screen.
        if (Root())
            Tweens::Kill(root);
        GetNode()->SetActive(false);
        return;
    }
    const float endScale = canvasType == CanvasType::FullPanel ? fullPanelFarScale : 0;
    UICanvasTool::CloseAnimJuicy_Scale(*this, std::move(callback), 1, endScale, closeSeconds, Ease::InQuart);
    RequestPageSound(SoundName::default_ui_小屏关闭, SoundName::default_ui_全屏关闭);
}

void BaseCanvas::LoadCopy(std::string path, bool setParentIsManager, Callback<void(Ref<Node>)> onLoaded)
{
    Log::Info("异步加载资源：{}", path);
    Resources::LoadAsync<BaseCanvas>(
        path, Callback<void(Ref<BaseCanvas>)>::Unowned([path, setParentIsManager, onLoaded](Ref<BaseCanvas> found) {
            if (!found) {
                Log::Error("界面无法加载：{}", path);
                // Reported to the caller too, so that GetSingleton can clear its loading flag and
                // a later request can try again.
                onLoaded(nullptr);
                return;
            }
            const Ref<Node> parent = setParentIsManager ? CanvasManager::Singleton()->GetNode() : Ref<Node>();
            const Ref<Node> copy = Instantiate(found->GetNode(), parent);
            copy->SetActive(false);
            onLoaded(copy);
        }));
}

} // namespace ringpath::game
