#pragma once

#include "engine/core/Event.h"

#include <deque>
#include <memory>
#include <string>

namespace ringpath::engine {

class Node;

/// A scene change under way.
struct SceneLoad {
    /// `progress` when the scene has been read and is about to replace the current one.
    static constexpr float ready = 0.9f;

    std::string name;
    float progress = 0;
    /// Also set when the scene could not be read; `onComplete` is then not raised.
    bool isDone = false;
    Event<> onComplete;
};

/// Changes between the scenes under "Scenes/", between frames and in the order asked. The old scene is destroyed, and
/// its tasks are cancelled, before the new one is created. A scene that cannot be read is an error in the log, and the
/// current one stays.
class Scenes {
public:
    /// Empty before the first scene. The old scene's last calls still see its own name.
    static const std::string& ActiveName();
    /// At the start of the next frame. Loading the active scene makes it anew.
    static void Load(std::string name);
    /// Reads the scene at the next frame and changes to it at the one after.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name);
    /// Raised with the scene's name, after its components were created and before they start.
    static Event<const std::string&>& OnLoaded();

private:
    friend class Engine;
    friend class FrameLoop;

    struct Request {
        std::shared_ptr<SceneLoad> load;
        bool isAsync;
    };

    static std::shared_ptr<SceneLoad> Enqueue(std::string name, bool isAsync);
    void Advance();
    void ChangeTo(const std::string& name, const Node& sceneTemplate);

    std::string activeName;
    std::deque<Request> requests;
    Event<const std::string&> onLoaded;
};

} // namespace ringpath::engine
