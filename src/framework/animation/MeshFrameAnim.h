#pragma once

#include "engine/core/Event.h"
#include "framework/animation/FrameAnimation.h"

namespace ringpath::engine {
class Mesh;
class MeshFilter;
} // namespace ringpath::engine

namespace ringpath::framework {

/// Flips through meshes on a mesh filter, raising `onSwitchFrame` at every change of frame.
class MeshFrameAnim : public FrameAnimation {
public:
    /// `OnceReset` gives the filter back the mesh that it had before playing.
    enum class RunningType { Loop = 0, OnceContinue = 1, OnceReset = 2 };
    RINGPATH_NESTED_ENUM(RunningType, Loop, OnceContinue, OnceReset)

    MeshFrameAnim() : FrameAnimation(12) {}

    void Init(RunningType type, std::vector<Ref<Mesh>> meshes);
    using FrameAnimation::End;
    void SetTargetMeshFilter(Ref<MeshFilter> filter) { targetMeshFilter = filter; }

    int frameLength() const override { return static_cast<int>(meshArray.size()); }

    RunningType runningType = RunningType::Loop;
    OptionalRef<MeshFilter> targetMeshFilter;
    std::vector<Ref<Mesh>> meshArray;
    bool autoRun = false;
    /// The frame left and the frame shown; -1 for none.
    Event<int, int, Ref<MeshFilter>> onSwitchFrame;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// The frame shown before stays the last one, so the next step announces the switch to the frame played at.
    bool AnnouncesPlayAtFrame() const override { return true; }
    void RememberOrigin() override;
    void Show(int index) override;
    void RaiseSwitch(int last, int current) override { onSwitchFrame(last, current, targetMeshFilter); }
    void OnPassEnded() override;

    OptionalRef<Mesh> originMesh;

    RINGPATH_FIELDS(MeshFrameAnim, FrameAnimation, runningType, targetMeshFilter, meshArray, autoRun)
};

} // namespace ringpath::framework
