#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/presentation/screens/CanvasManager.h"
#include "game/presentation/screens/CanvasType.h"

#include <string>
#include <vector>

namespace ringpath::engine {
class Canvas;
class Group;
} // namespace ringpath::engine

namespace ringpath::game {

enum class SoundName;

/// The base of every screen of the stack: it opens and closes through the manager, draws in the order it was opened,
/// and scales its "root" in and out. A screen class gets its one loaded copy through `GetSingleton`.
class BaseCanvas : public Component {
public:
    bool IsOpen() const { return isOpen; }
    CanvasType GetCanvasType() const { return canvasType; }

    /// Cached once found. "root" is the direct child that holds the content; the group is on it.
    Ref<Canvas> GetCanvas();
    Ref<Node> Root();
    Ref<Group> GetGroup();

    virtual void Open(CanvasType type, bool isManagerCommand);
    virtual void Close(bool isManagerCommand);
    /// For a close button of the template.
    void OnCloseClick() { Close(false); }
    virtual void RefreshOrder();
    virtual void OpenAnim(Action callback);
    virtual void CloseAnim(Action callback);
    /// A screen that must be answered says so, and Escape then leaves it alone.
    virtual bool IgnoresEscape() const { return false; }

    void OrderInTop();

    /// Runs once at the start of the next close, of whatever kind.
    Action closeOnceCallback;
    bool 开启或关闭时播放页面音效 = true;

    /// Every live screen's `RefreshOrder`.
    static Event<>& CallOrderRefresh() { return Store::Get<OrderRefresh>().event; }

    /// Loads the template `path` + the class name and calls back with a switched-off copy under the manager (or at the
    /// top of the scene). A template that is missing is logged as an error, and nothing is called.
    template <std::derived_from<BaseCanvas> T>
    static void GetInstanceAsync(Callback<void(Ref<T>)> callback, std::string path, bool setParentIsManager)
    {
        LoadCopy(path + TypeNameOf<T>(), setParentIsManager,
                 Callback<void(Ref<Node>)>::Unowned([callback](Ref<Node> copy) {
                     if (copy)
                         callback(copy->Get<T>());
                 }));
    }

    /// The class's one copy, loaded the first time. Requests made while it loads share that one load, and are answered
    /// in order with the one copy.
    template <std::derived_from<BaseCanvas> T>
    static void GetSingleton(Callback<void(Ref<T>)> callback)
    {
        auto& slot = Store::Get<Singleton<T>>();
        if (slot.instance) {
            callback(slot.instance);
            return;
        }
        slot.waiting.push_back(std::move(callback));
        if (std::exchange(slot.isLoading, true))
            return;
        LoadCopy("UI/" + TypeNameOf<T>(), true, Callback<void(Ref<Node>)>::Unowned([](Ref<Node> copy) {
                     auto& loaded = Store::Get<Singleton<T>>();
                     loaded.isLoading = false;
                     // After a failure the next request tries again.
                     auto waiting = std::exchange(loaded.waiting, {});
                     if (!copy)
                         return;
                     loaded.instance = copy->Get<T>();
                     for (const auto& each : waiting)
                         each(loaded.instance);
                 }));
    }

    /// The loaded copy, or none before the first load.
    template <std::derived_from<BaseCanvas> T>
    static Ref<T> Loaded()
    {
        return Store::Get<Singleton<T>>().instance;
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    bool isOpen = false;
    CanvasType canvasType = CanvasType::PopUpPanel;
    bool _juicyApplied = false;

private:
    struct OrderRefresh {
        Event<> event;
    };

    template <class T>
    struct Singleton {
        Ref<T> instance;
        bool isLoading = false;
        std::vector<Callback<void(Ref<T>)>> waiting;
    };

    template <class T>
    static std::string TypeNameOf()
    {
        return TypeName(typeid(T));
    }

    /// Calls back on the next frame with a switched-off copy, or with none after logging that the template is missing.
    static void LoadCopy(std::string path, bool setParentIsManager, Callback<void(Ref<Node>)> onLoaded);
    /// The page sound of opening or closing, by the kind of screen, when this screen and the interface want one.
    void RequestPageSound(SoundName popupSound, SoundName panelSound) const;

    Ref<Canvas> canvas;
    Ref<Node> root;
    Ref<Group> group;

    RINGPATH_FIELDS(BaseCanvas, Component, 开启或关闭时播放页面音效, OnCloseClick)
};

} // namespace ringpath::game
