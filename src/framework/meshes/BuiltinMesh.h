#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace ringpath::engine {
class Mesh;
}

namespace ringpath::framework {

/// Small meshes built in code on first use and shared by every caller: flat quads, open boxes, a chamfered box, a
/// cylinder, a taper, a square tube, and discs and sectors whose v runs from the rim to the centre. A mesh that has
/// been destroyed is built anew.
class BuiltinMesh {
public:
    /// Facing -z, 1 × 1 about its centre.
    static Ref<Mesh> verticalQuad();
    /// Facing +y.
    static Ref<Mesh> horizontalQuad();
    /// Facing -x.
    static Ref<Mesh> verticalQuad_FaceX_Center();
    /// A front and a top, one above the other in the texture.
    static Ref<Mesh> twoSideBoxMesh();
    /// The two-sided box with a slanted strip of depth `charmfer` between its front and its top. A chamfer within 0.02
    /// of the cached one reuses that mesh.
    static Ref<Mesh> twoSideBoxChamferMesh(float charmfer);
    static Ref<Mesh> threeSideBoxMesh();
    static Ref<Mesh> fourSideBoxMesh();
    /// Of radius 0.5 and height 1, open at both ends.
    static Ref<Mesh> cyliderMesh();
    static Ref<Mesh> uvCircleMesh();
    /// A disc whose v is 0 at the centre and 1 at the rim.
    static Ref<Mesh> uvCircleMesh_realUV();
    static Ref<Mesh> uvHalfCircleMesh();
    /// A sector of 60 degrees about +x.
    static Ref<Mesh> angle60CircleMesh();
    /// The walls of the 60-degree sector's outline, 0.5 high, without texture coordinates or normals.
    static Ref<Mesh> angle60CircleConvexHull();
    /// A cylinder whose top is twice as wide as its bottom.
    static Ref<Mesh> taperMesh();
    /// A square tube of side 1 and height 1.
    static Ref<Mesh> circleBoxMesh();

    static void SetMeshAllNormal(Ref<Mesh> mesh, Vector3 normal);
};

/// New meshes derived from existing ones.
class MeshTools {
public:
    /// Its positions moved by `offset`, with its triangles and texture coordinates.
    static Ref<Mesh> MeshVerticesOffset(Ref<Mesh> caller, Vector3 offset);
    /// `times` copies (more than 0), each `offsetInterval` beyond the last; a fraction shortens the last copy along x
    /// about the mesh's x = 0, and pulls its u towards `uvXRange`.x by as much. No normals.
    static Ref<Mesh> MeshXRepeat(Ref<Mesh> caller, Vector3 offsetInterval, float times, Vector2 uvXRange);
};

} // namespace ringpath::framework
