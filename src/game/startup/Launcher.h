#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace ringpath::game {

/// The game's one-time start-up load: the persistent root object, localisation, audio and music, the configuration
/// tables, the asset libraries and templates, and the systems that live for the whole process. Its node is kept
/// across scenes, and a second launcher removes its own node.
class Launcher : public Component {
public:
    static constexpr const char* rootTemplate = "Core/DoNotDestroyGameobject";

    /// None before one is created.
    static Ref<Launcher> Instance();
    /// Whether a load has begun in this process.
    static bool IsLoaded();

    /// Once per process; a later call, or one made while the first runs, completes at once. A step that fails ends
    /// the load with its error, naming the resource, and nothing retries it.
    Task Load();

    /// The copy of the root template under this node; none when the template is missing.
    Ref<Node> doNotDestroyGameobject;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    RINGPATH_FIELDS(Launcher, Component)
};

} // namespace ringpath::game
