// The passes of GlRenderer (internal to engine/render/gl): the 3D scene and the UI overlay.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_atlas.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/render_stats.h"
#include "engine/render/ui_batch.h"

namespace legion {

class GlPictureCache;

// A buffer re-filled every frame. It only grows, so once the largest frame has been seen no
// further GPU allocation happens.
class GlStreamBuffer {
  public:
    GlStreamBuffer() = default;
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    void Create();
    // Binds to `target` and replaces the contents with `bytes` bytes from `data`.
    void Upload(GLenum target, const void* data, std::size_t bytes);
    GLuint Id() const { return id_; }

  private:
    GLuint id_ = 0;
    std::size_t capacity_ = 0;
};

class GlScenePass {
  public:
    GlScenePass() = default;
    ~GlScenePass();
    GlScenePass(const GlScenePass&) = delete;
    GlScenePass& operator=(const GlScenePass&) = delete;

    std::string Init();  // empty on success
    void Draw(const DrawList& list, const Camera& camera, RenderStats& stats);

    struct Instance {
        float model[16];  // column-major
        float color[4];
    };

  private:
    void DrawSky(const Environment& env, const Camera& camera, RenderStats& stats);
    // The range of sky grid rows (bottom = 0) that may show sky: the others are covered by the
    // ground. first > last when none is left.
    void SkyRows(const Environment& env, const Camera& camera, int& first, int& last) const;
    void DrawMeshes(const DrawList& list, const Camera& camera, RenderStats& stats);
    void DrawShadows(const DrawList& list, const Camera& camera, RenderStats& stats);
    void DrawLines(const DrawList& list, const Camera& camera, RenderStats& stats);
    void DrawParticles(const DrawList& list, const Camera& camera, RenderStats& stats);
    void SetFogUniforms(const GlProgram& program, const Environment& env, const Camera& camera);
    void DrawMeshBucket(int kind, int first, int count, RenderStats& stats);

    struct MeshBuffers {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        int triangles = 0;
    };
    GlProgram sky_, mesh_, meshFogged_, meshFlat_, shadow_, particle_, line_;
    std::array<MeshBuffers, kMeshKindCount> meshes_{};
    GLuint skyVao_ = 0, skyVbo_ = 0;
    static constexpr int kSkyColumns = 6, kSkyRows = 40;  // the sky grid over the frame
    static constexpr int kShadowSides = 8;
    float groundReach_ = 0;  // half-side of this frame's ground square, 0 without ground
    GLuint cornerVbo_ = 0;   // a unit quad's four corners, for particles
    GLuint octagonVbo_ = 0;  // an octagon around the unit circle, for shadows
    GLuint shadowVao_ = 0, particleVao_ = 0, lineVao_ = 0;
    GlStreamBuffer instanceBuffer_, shadowBuffer_, particleBuffer_, lineBuffer_, lineIndexBuffer_;

    // Per-frame scratch, reused.
    struct SortKey {
        float depth;         // along the view, world units
        std::uint32_t mesh;  // index in the draw list's meshes
    };
    std::vector<SortKey> order_;
    std::vector<Instance> instances_;
    std::vector<float> shadowData_, particleData_, lineVertices_;
    std::vector<std::uint32_t> lineIndices_;
    // Instance buckets, each one instanced draw: small opaque meshes (fog per vertex), see-through
    // ones, and long opaque ones (fog per pixel), each group indexed by mesh kind.
    static constexpr int kBucketSmall = 0, kBucketSeeThrough = kMeshKindCount,
                         kBucketLarge = 2 * kMeshKindCount;
    std::array<int, 3 * kMeshKindCount> bucketCount_{}, bucketFirst_{}, bucketFill_{};
};

class GlUiPass {
  public:
    GlUiPass() = default;
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    std::string Init();
    // The kinds of quad, each drawn by its own variant of the fragment shader.
    static constexpr int kRectQuad = 0, kGlyphQuad = 1, kPictureQuad = 2, kRadialQuad = 3;
    static constexpr int kQuadKinds = 4;
    // `pictures` (may be null) holds this frame's model pictures, prepared already.
    void Draw(const DrawList& list, FontAtlas* fonts, const GlPictureCache* pictures, int width,
              int height, RenderStats& stats);

  private:
    void SyncAtlas(FontAtlas& fonts);

    std::array<GlProgram, kQuadKinds> programs_;
    GLuint vao_ = 0;
    GlStreamBuffer vertices_, indices_;
    GLuint atlasTexture_ = 0;
    int atlasRevision_ = -1;
    int atlasHeight_ = 0;
    UiBatch batch_;
};

}  // namespace legion
