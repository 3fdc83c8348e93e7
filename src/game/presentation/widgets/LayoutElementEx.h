#pragma once

#include "engine/scene/Component.h"

#include <limits>

namespace ringpath::engine {
class Label;
class Layout;
class LayoutElement;
} // namespace ringpath::engine

namespace ringpath::game {

/// Asks its layout for the size that a group or a text wants, up to a limit: a box that grows with its text until it
/// must scroll. The text wins when both are set.
class LayoutElementEx : public Component {
public:
    OptionalRef<Layout> sourceLayout;
    OptionalRef<Label> sourceText;
    bool enableWidth = true;
    bool enableHeight = true;
    float maxWidth = std::numeric_limits<float>::max();
    float maxHeight = std::numeric_limits<float>::max();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Ask(Vector2 wanted);

    Ref<LayoutElement> layoutElement;

    RINGPATH_FIELDS(LayoutElementEx, Component, sourceLayout, sourceText, enableWidth, enableHeight, maxWidth,
                    maxHeight)
};

} // namespace ringpath::game
