// GLSL sources of the 3D scene pass (internal to engine/render/gl).
#pragma once

namespace legion::glsl {

extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// The mesh vertex shader without its #version line: the pass builds it three times, once as it
// is (with kMeshFragment), once after "#define LEGION_FOG_PER_VERTEX 1" (with
// kMeshFoggedFragment), for meshes small enough to take their fog per vertex, and once more with
// "#define LEGION_FLAT_FACES 1" too (with kMeshFlatFragment), for the flat-faced ones of those.
extern const char* const kMeshVertexBody;
extern const char* const kMeshFragment;
extern const char* const kMeshFoggedFragment;
extern const char* const kMeshFlatFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;

}  // namespace legion::glsl
