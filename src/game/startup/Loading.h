#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace ringpath::engine {
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

/// Changes scenes through the small scene "Loading", which counts a percentage and fills a bar while the target scene
/// loads in the background. The component lives in that scene; the static side is what callers use.
class Loading : public Component {
public:
    static constexpr const char* sceneName = "Loading";
    /// Where the player goes back to when a target scene cannot be read.
    static constexpr const char* titleScene = "First";

    /// True from `LoadScene` until the target scene has loaded and the caller's action has run.
    static bool isLoading();
    /// The scene that the "Loading" scene loads next.
    static const std::string& nextSceneName();

    /// Changes to the named scene through "Loading"; `action` runs once that scene has loaded. A later call, made
    /// while a change is under way, replaces this one's target and action. A scene that cannot be read ends the change
    /// without the action, and the player may go back to the title or quit.
    static void LoadScene(std::string nextSceneName, Action action = {});
    /// Runs `action` at once when the named scene is the active one, otherwise as `LoadScene`.
    static void TryLoadScene(std::string nextSceneName, Action action = {});

    Ref<Label> loadingText;
    Ref<Image> loadingImage;
    int currentProgress = 0;
    int targetProgress = 0;

private:
    void OnStart() override;

    Routine LoadingScene(std::string sceneName);
    /// Ends the change and offers the way back to the title or out of the game.
    static void ShowUnreadable(const std::string& sceneName);
    Routine LoadProgress();

    RINGPATH_FIELDS(Loading, Component, loadingText, loadingImage)
};

} // namespace ringpath::game
