#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/UiComponent.h"

namespace ringpath::engine {

/// Something that a canvas draws and that the pointer can hit. As it stands it is a plain rectangle; a subclass builds
/// another mesh.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
    /// Multiplies the colour. A control shows its state with this, and leaves the colour to the game.
    Color StateTint() const { return stateTint; }
    void SetStateTint(Color tint) { stateTint = tint; }

    /// Whether it catches the pointer, which it does however clear it is.
    bool IsPointerTarget() const { return pointerTarget; }
    void SetPointerTarget(bool isTarget) { pointerTarget = isTarget; }
    /// Asked for points inside its rectangle, so that a subclass can let some through. It must not change the tree.
    virtual bool IsHit(Vector2 /*screenPoint*/) const { return true; }

    /// Has the mesh built again before it is next drawn.
    void MarkMeshDirty() { isMeshDirty = true; }
    const DrawMesh& GetMesh();

    /// For its canvas. `alpha` is that of the groups around it.
    void Draw(DrawList& list, float alpha);

protected:
    /// Fills an empty mesh in the units of `LocalRect`, with the colour in its vertices. It must not change the tree.
    virtual void OnPopulateMesh(DrawMesh& toFill);
    /// Around all that it draws, in the units of `LocalRect`.
    virtual Rect DrawnBounds();
    /// Adds it to the list once; an effect calls this again for its copies.
    virtual void Paint(DrawList& list, const Affine& toScreen, const Tint& tint);
    void OnRectChanged() override { MarkMeshDirty(); }

    Rect LocalRect() const { return GetRectTransform()->LocalRect(); }

private:
    Color color = Color::white;
    Color stateTint = Color::white;
    bool pointerTarget = true;
    bool isMeshDirty = true;
    DrawMesh mesh;
    Rect meshBounds;

    RINGPATH_FIELDS(Graphic, UiComponent, color, pointerTarget)
};

} // namespace ringpath::engine
