#pragma once

#include "engine/ui/RectTransform.h"

namespace ringpath::engine {

/// A component that needs its node to have a rectangle, and adds one if there is none.
class UiComponent : public Component {
public:
    Ref<RectTransform> GetRectTransform() const { return rectTransform; }

protected:
    void OnPlaced(Keep keep) override;
    /// Its rectangle's size or pivot has changed. This can come before `OnCreate`, and must not change the tree.
    virtual void OnRectChanged() {}

    /// Has the layouts that depend on this rectangle worked out again before the frame is drawn.
    void MarkLayoutChanged() const;

    /// Sets a field that layouts depend on.
    template <class T>
    void SetLayoutField(T& field, const T& value)
    {
        if (std::exchange(field, value) != value)
            MarkLayoutChanged();
    }

private:
    friend RectTransform;

    Ref<RectTransform> rectTransform;

    RINGPATH_FIELDS(UiComponent, Component)
};

/// The node's first such component that is enabled, or null, for use within one call.
template <std::derived_from<Component> T>
T* EnabledOn(const Node& node)
{
    for (const auto& component : node.ComponentSpan())
        if (component->Is<T>() && component->IsEnabled())
            return static_cast<T*>(component.get());
    return nullptr;
}

} // namespace ringpath::engine
