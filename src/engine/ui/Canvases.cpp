/*
 * Keeps a list of the enabled canvases and draws them when the renderer asks for the interface.
 * Draw has the layouts rebuilt first, then takes the layers in order and walks down each one's
 * tree, handing alpha to the children. The walk leaves out a child canvas that is a layer itself,
 * so that it is not drawn twice.
 */
#include "engine/ui/Canvases.h"

#include "engine/render/Renderer.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/layout/Layouts.h"

#include <algorithm>

namespace ringpath::engine {
namespace {

bool LiesInDisabledCanvas(const Canvas& canvas)
{
    // An inner canvas can still be enabled, and so listed, while one around it is disabled.
    for (const Node* node = canvas.GetNode(); node; node = node->ParentPointer())
        if (const Canvas* outer = node->GetPointer<Canvas>(); outer && !outer->IsEnabled())
            return true;
    return false;
}

void DrawTree(const Node& node, DrawList& list, float alpha)
{
    if (const Group* group = EnabledOn<Group>(node))
        alpha *= group->Alpha();
    // Alpha is only ever multiplied on the way down, so nothing below could show either.
    if (alpha <= 0)
        return;

    for (const auto& component : node.ComponentSpan())
        if (component->Is<Graphic>() && component->IsActive())
            Guarded(component.get(), [&] { static_cast<Graphic&>(*component).Draw(list, alpha); });
    if (node.ChildCount() == 0)
        return;

    // Pushed after the node's own graphics are drawn, so it clips only what lies below the node.
    const ClipRect* clip = EnabledOn<ClipRect>(node);
    if (clip)
        list.PushClip(clip->ScreenRect());
    for (const auto& child : node.ChildSpan())
        if (IsPartOfLayer(*child))
            DrawTree(*child, list, alpha);
    if (clip)
        list.PopClip();
}

} // namespace

Canvases::Canvases()
{
    Store::Get<Layouts>();
    Store::Get<PointerDispatcher>();
    Renderer::OnDrawInterface().Add(this, &Canvases::Draw);
}

void Canvases::Add(Canvas& canvas)
{
    active.push_back(&canvas);
}

void Canvases::Remove(Canvas& canvas)
{
    std::erase(active, &canvas);
}

void Canvases::FitScreen()
{
    for (Canvas* canvas : active)
        canvas->FitScreen();
}

std::span<Canvas* const> Canvases::Layers()
{
    layers.clear();
    // Each goes in after those of equal order: 0, 5 and 0 come out as the first 0, the second 0,
    // then 5.
    for (Canvas* canvas : active)
        if (canvas->IsLayer() && !LiesInDisabledCanvas(*canvas))
            layers.insert(std::ranges::upper_bound(layers, canvas->SortingOrder(), {}, &Canvas::SortingOrder), canvas);
    return layers;
}

void Canvases::Draw(DrawList& list)
{
    Layouts::RebuildAll();
    for (const Canvas* canvas : Layers()) {
        const Node* parent = canvas->GetNode()->ParentPointer();
        list.SetRestingScale(canvas->ScaleFactor());
        // DrawTree applies the group on the canvas's own node, so this starts from the parent.
        // Starting from the node would count that group twice, and make 0.5 into 0.25.
        DrawTree(*canvas->GetNode(), list, parent ? Group::AlphaAt(*parent) : 1);
    }
    list.SetRestingScale(1);
}

} // namespace ringpath::engine
