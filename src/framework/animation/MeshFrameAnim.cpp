#include "framework/animation/MeshFrameAnim.h"

#include "engine/render/world/Mesh.h"
#include "engine/render/world/MeshFilter.h"
#include "engine/scene/Time.h"

namespace ringpath::framework {

RINGPATH_REGISTER(MeshFrameAnim)

void MeshFrameAnim::Init(RunningType type, std::vector<Ref<Mesh>> meshes)
{
    runningType = type;
    meshArray = std::move(meshes);
    ResetPlayback();
}

void MeshFrameAnim::OnStart()
{
    if (autoRun) {
        Init(runningType, meshArray);
        Play();
    }
}

void MeshFrameAnim::OnUpdate()
{
    StepFrames(Time::Delta(), runningType == RunningType::Loop);
}

void MeshFrameAnim::RememberOrigin()
{
    originMesh = targetMeshFilter ? targetMeshFilter->mesh : OptionalRef<Mesh>();
}

void MeshFrameAnim::Show(int index)
{
    if (targetMeshFilter)
        targetMeshFilter->mesh = meshArray[index];
}

void MeshFrameAnim::OnPassEnded()
{
    if (runningType == RunningType::OnceReset && targetMeshFilter)
        targetMeshFilter->mesh = originMesh;
}

} // namespace ringpath::framework
