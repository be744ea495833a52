// GLSL sources of the 3D scene pass (internal to engine/render/gl).
#pragma once

namespace legion::glsl {

extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;

}  // namespace legion::glsl
