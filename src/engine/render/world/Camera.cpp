/*
 * Converts between world and screen through the node's pose and `size`. Enabled cameras share one
 * list in the `Store`: `OnEnable` appends, `OnDisable` erases, and `Main` takes the last.
 */
#include "engine/render/world/Camera.h"

#include "engine/render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ringpath::engine {
namespace {

constexpr float leastSize = 1e-4f;

struct ActiveCameras {
    std::vector<Ref<Camera>> list;
};

} // namespace

RINGPATH_REGISTER(Camera)

Ref<Camera> Camera::Main()
{
    const auto& cameras = Store::Get<ActiveCameras>().list;
    return cameras.empty() ? nullptr : cameras.back();
}

float Camera::PixelsPerUnit() const
{
    // A height of 1080 and a size of 5 give 108. The lower limit prevents a division by zero if
    // `size` changes after loading.
    return Screen::Area().height / (2 * std::max(size, leastSize));
}

Matrix Camera::WorldToScreenMatrix() const
{
    const Matrix centered = glm::translate(Matrix(1), Vector3(Screen::Area().Center(), 0));
    const Matrix scaled = glm::scale(centered, Vector3(Vector2(PixelsPerUnit()), 1));
    // Applied from right to left: position, inverse rotation, scale, screen centre. Depth is not
    // scaled.
    return glm::translate(scaled * glm::mat4_cast(glm::conjugate(GetNode()->Rotation())), -GetNode()->Position());
}

Ray Camera::ScreenToRay(Vector2 point) const
{
    const Vector3 fromCenter((point - Screen::Area().Center()) / PixelsPerUnit(), 0);
    return {GetNode()->Position() + GetNode()->Rotation() * fromCenter, GetNode()->Forward()};
}

void Camera::OnLoaded()
{
    Require(size > 0, "a camera's size must be above 0");
}

void Camera::OnEnable()
{
    Store::Get<ActiveCameras>().list.emplace_back(this);
}

void Camera::OnDisable()
{
    std::erase(Store::Get<ActiveCameras>().list, Ref(this));
}

} // namespace ringpath::engine
