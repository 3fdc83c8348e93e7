#pragma once

#include "engine/core/Store.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace ringpath::engine {

/// All active canvases: keeps them fitted to the screen, and draws them in order.
class Canvases : public Object {
public:
    Canvases();

    static Canvases& Get() { return Store::Get<Canvases>(); }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void FitScreen();

    /// Those that are drawn by themselves and lie in no disabled canvas, from the bottom up. It holds until the next
    /// call.
    std::span<Canvas* const> Layers();

private:
    void Draw(DrawList& list);

    /// In the order in which they were enabled.
    std::vector<Canvas*> active;
    std::vector<Canvas*> layers;
};

/// Whether a walk over one layer goes on into this child: it is switched on, and is no other layer or disabled canvas.
inline bool IsPartOfLayer(const Node& child)
{
    if (!child.IsActiveSelf())
        return false;
    const Canvas* canvas = child.GetPointer<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->IsLayer());
}

} // namespace ringpath::engine
