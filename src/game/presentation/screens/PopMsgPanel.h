#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "framework/pools/SelfGrowthPrefab.h"

#include <deque>
#include <optional>
#include <string>

namespace ringpath::game {

/// Short messages over everything: toast lines that slide up into place and fade away, and texts that drift up from a
/// point of the screen. The panel belongs to the scene; its template is loaded once and kept.
class PopMsgPanel : public Component {
public:
    /// The distance in canvas units from below which a toast line slides into place.
    static constexpr float LineHeight = 60;
    /// Toast lines shown at once. A newer one takes the place of the oldest at once, so that a burst of messages never
    /// fills a screen and the latest is always read.
    static constexpr int MaxLines = 4;

    /// Made from the template at the top of the scene when there is none.
    static Ref<PopMsgPanel> Singleton();
    /// Loads the template if it is not loaded yet; none, with an error, when it is missing.
    static Ref<PopMsgPanel> Load();

    /// A toast for `duration` seconds. Toasts make no sound, whatever `playSound` says.
    static void ShowMsg(const std::string& text, float duration, bool playSound = false);
    /// A text at a screen position in pixels that drifts up by `upSpeed` times a twelfth of the screen.
    static void PopMsg(const std::string& text, Vector3 rectTransformPosition, float duration = 2, float upSpeed = 1,
                       bool showTop = true);

    // The patterns of a toast line, of a floating text, and of one on the top layer.
    Ref<Node> line;
    Ref<Node> pop;
    Ref<Node> pop_uiTop;

private:
    using Pool = framework::SelfGrowthPrefab<Node>;

    void Init();
    void Show(const std::string& text, float duration);
    /// Takes the line that showed the toast numbered `serial` off the screen; nothing when it is gone already.
    void Retire(int serial);
    void Pop(const std::string& text, Vector3 position, float duration, float upSpeed, bool showTop);
    static float ClampToScreen(float x, float halfWidth);

    // Made from the patterns above, each pattern the first unit of its pool.
    std::optional<Pool> lines;
    std::optional<Pool> pops;
    std::optional<Pool> pops_uiTop;
    bool isInit = false;
    /// The lines on the screen, oldest first, each with the number of the toast it shows.
    std::deque<std::pair<Ref<Node>, int>> shown;
    int lastSerial = 0;

    RINGPATH_FIELDS(PopMsgPanel, Component, line, pop, pop_uiTop)
};

} // namespace ringpath::game
