#pragma once

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"

#include <string>

namespace ringpath::game {

/// The template of an overlay of per-body bars, loaded once for the process, and its live copy, which belongs to the
/// scene that first asked for it. `T` is the overlay's component.
template <class T>
class BarOverlay {
public:
    /// Starts the load of "UI/" + `name` and returns at once.
    static void StartLoad(const std::string& name)
    {
        Resources::LoadAsync<T>("UI/" + name, Callback<void(Ref<T>)>::Unowned([name](Ref<T> loaded) {
                                    Slot().loaded = loaded;
                                    if (loaded)
                                        Log::Info("UI加载完成：{}", name);
                                    else
                                        Log::Error("界面无法加载：UI/{}", name);
                                }));
    }

    /// The live copy, made from the template when there is none; none before the load has finished.
    static Ref<T> Get()
    {
        if (!Slot().live && Slot().loaded)
            Slot().live = Instantiate(Slot().loaded);
        return Slot().live;
    }
    static Ref<T> Live() { return Slot().live; }

    /// From the overlay's creation: true for a live copy, which becomes the live one if there is none.
    static bool Created(T& overlay)
    {
        if (overlay.GetNode()->IsTemplate())
            return false;
        if (!Slot().live)
            Slot().live = &overlay;
        return true;
    }
    static void Destroyed(T& overlay)
    {
        if (Slot().live == &overlay)
            Slot().live = nullptr;
    }

private:
    struct Loaded {
        Ref<T> loaded;
        Ref<T> live;
    };

    static Loaded& Slot() { return Store::Get<Loaded>(); }
};

} // namespace ringpath::game
