#pragma once

#include "engine/core/Callback.h"
#include "engine/tween/Ease.h"

namespace ringpath::game {

class BaseCanvas;

/// The scale animations with which every screen opens and closes, on unscaled time. The screen takes no input while
/// it animates.
class UICanvasTool {
public:
    static void OpenAnimJuicy_Scale(BaseCanvas& baseCanvas, Action callback, float startScale, float endScale,
                                    float duration, Ease ease);
    static void CloseAnimJuicy_Scale(BaseCanvas& baseCanvas, Action callback, float startScale, float endScale,
                                     float duration, Ease ease);
};

} // namespace ringpath::game
