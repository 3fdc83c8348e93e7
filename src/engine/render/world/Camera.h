#pragma once

#include "engine/scene/Node.h"

namespace ringpath::engine {

/// An orthographic camera that looks along its node's z axis and fills the screen. Turned about x by some 30 degrees
/// it looks down on the x-z plane, and shows both z and y upwards. It clips nothing by depth.
class Camera : public Component {
public:
    static constexpr Color defaultBackground = Color32{0x16, 0x28, 0x2B}.ToColor();

    /// The active camera that was switched on last, or none.
    static Ref<Camera> Main();

    /// Half the height of what it sees, in world units.
    float size = 5;
    Color background = defaultBackground;
    /// One bit for each `Layer` that it shows.
    int cullingMask = -1;

    bool Sees(Layer layer) const { return (cullingMask >> static_cast<int>(layer) & 1) != 0; }
    float PixelsPerUnit() const;
    /// To screen pixels in x and y, and to the distance in front of the camera in z.
    Matrix WorldToScreenMatrix() const;
    Vector3 WorldToScreen(Vector3 point) const { return TransformPoint(WorldToScreenMatrix(), point); }
    /// It starts in the camera's own plane.
    Ray ScreenToRay(Vector2 point) const;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    RINGPATH_FIELDS(Camera, Component, size, background, cullingMask)
};

} // namespace ringpath::engine
