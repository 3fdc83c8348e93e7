/*
 * Fits the outermost canvas to the screen and gives it a space of its own, centred there and
 * scaled. FitScreen decides anew on each call whether another canvas lies above, since a move in
 * the tree can change that. An inner canvas gives that space up and takes its scale from the
 * outermost one.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Canvas)

Ref<Canvas> Canvas::Outer() const
{
    // The search starts at the parent, so that the canvas does not find itself.
    const Node* parent = GetNode()->ParentPointer();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

float Canvas::ScaleFactor() const
{
    const Ref<Canvas> outer = Outer();
    return outer ? outer->ScaleFactor() : scaleFactor;
}

void Canvas::FitScreen()
{
    if (GetNode()->IsTemplate())
        return;
    RectTransform& rect = *GetRectTransform();
    const bool wasOutermost = std::exchange(isOutermost, !Outer());
    if (!isOutermost) {
        if (wasOutermost) {
            GetNode()->ClearOwnSpace();
            rect.screenSize.reset();
            rect.Refit();
        }
        return;
    }

    const CanvasScaler* scaler = EnabledOn<CanvasScaler>(*GetNode());
    const float factor = scaler ? scaler->ScaleFor(Screen::Size()) : 1;
    // A canvas that has just become outermost goes on even if the numbers match, because its space
    // is not set yet.
    if (wasOutermost && factor == scaleFactor && Screen::Size() == fittedScreen)
        return;
    scaleFactor = factor;
    fittedScreen = Screen::Size();
    GetNode()->SetOwnSpace({Screen::Area().Center(), 0}, factor);
    // In units: 1080 pixels at a factor of 0.5 make 2160.
    rect.screenSize = Screen::Area().Size() / factor;
    rect.FillParent();
}

void Canvas::OnPlaced(Keep keep)
{
    UiComponent::OnPlaced(keep);
    FitScreen();
}

void Canvas::OnEnable()
{
    FitScreen();
    Canvases::Get().Add(*this);
}

void Canvas::OnDisable()
{
    Canvases::Get().Remove(*this);
}

} // namespace ringpath::engine
