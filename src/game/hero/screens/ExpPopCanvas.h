#pragma once

#include "engine/scene/Component.h"

namespace ringpath::engine {
class Group;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class SlicedFilledImage;

/// The small popup that each experience gain brings up over every screen: it unfolds, counts the number and the bar up
/// from the old experience to the new, stays two seconds and fades. One object, made from its template on first use,
/// kept across scenes and shown and hidden; a gain while it shows starts it all again.
class ExpPopCanvas : public Component {
public:
    /// Loads the popup the first time; without its template it warns and shows nothing.
    static void Show(int expGained);
    /// None before the first gain.
    static ExpPopCanvas* Instance();

    OptionalRef<Group> canvasGroup;
    OptionalRef<Node> animRoot;
    OptionalRef<Label> levelText;
    OptionalRef<Label> expText;
    OptionalRef<SlicedFilledImage> expFillImage;
    float showDuration = 2;
    float expandDuration = 0.25f;
    float animDuration = 0.5f;
    float fadeDuration = 0.3f;

    /// The number the text shows now.
    int DisplayedExp() const { return _displayExp; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Display(int expGained);
    void PlayExpAnimation(int oldExp, int newExp, int required);
    void StopAnimations();
    void Hide();

    int _displayExp = 0;

    RINGPATH_FIELDS(ExpPopCanvas, Component, canvasGroup, animRoot, levelText, expText, expFillImage, showDuration,
                    expandDuration, animDuration, fadeDuration)
};

} // namespace ringpath::game
