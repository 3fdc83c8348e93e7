#pragma once

#include "engine/scene/Component.h"

namespace ringpath::engine {
class Label;
}

namespace ringpath::game {

/// Shrinks its text's font, in whole sizes, until the text fits its parent, and never grows it past `designSize`.
class CustomFontTextBestFit : public Component {
public:
    float designSize = 36;
    float sizeCache = 36;

private:
    void OnLateUpdate() override;

    Ref<Label> targetText;

    RINGPATH_FIELDS(CustomFontTextBestFit, Component, designSize, sizeCache)
};

} // namespace ringpath::game
