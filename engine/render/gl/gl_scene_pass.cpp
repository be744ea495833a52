#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "engine/render/gl/gl_passes.h"
#include "engine/render/gl/gl_scene_shaders.h"

namespace legion {

namespace {

// Gamma 2, as the mesh shader assumes.
float ToLinear(float c) {
    return Mathf::Clamp01(c) * Mathf::Clamp01(c);
}

void SetColor3(GLint location, Color c, float scale = 1.0f, bool linear = false) {
    if (linear)
        glUniform3f(location, ToLinear(c.r) * scale, ToLinear(c.g) * scale, ToLinear(c.b) * scale);
    else
        glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}

void SetMatrix(GLint location, const Matrix4x4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &m.m[0][0]);
}

// Every vertex of a face of these meshes carries the face's normal (see mesh.h).
bool HasFlatFaces(MeshKind kind) {
    return kind != MeshKind::Sphere && kind != MeshKind::Cylinder && kind != MeshKind::Capsule;
}

void InstanceAttribute(GLuint index, GLint size, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, 1);
}

}  // namespace

GlStreamBuffer::~GlStreamBuffer() {
    if (id_)
        glDeleteBuffers(1, &id_);
}

void GlStreamBuffer::Create() {
    if (!id_)
        glGenBuffers(1, &id_);
}

void GlStreamBuffer::Upload(GLenum target, const void* data, std::size_t bytes) {
    glBindBuffer(target, id_);
    if (bytes > capacity_) {
        capacity_ = std::max(bytes, capacity_ * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan the old storage so the driver need not wait for last frame's draws.
        glBufferData(target, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0)
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

GlScenePass::~GlScenePass() {
    for (MeshBuffers& m : meshes_) {
        if (m.vao)
            glDeleteVertexArrays(1, &m.vao);
        if (m.vbo)
            glDeleteBuffers(1, &m.vbo);
        if (m.ibo)
            glDeleteBuffers(1, &m.ibo);
    }
    GLuint vaos[] = {skyVao_, shadowVao_, particleVao_, lineVao_};
    for (GLuint v : vaos)
        if (v)
            glDeleteVertexArrays(1, &v);
    GLuint buffers[] = {cornerVbo_, octagonVbo_, skyVbo_};
    for (GLuint b : buffers)
        if (b)
            glDeleteBuffers(1, &b);
}

std::string GlScenePass::Init() {
    std::string error;
    if (!(error = sky_.Build("sky", glsl::kSkyVertex, glsl::kSkyFragment)).empty())
        return error;
    const std::string meshVertex = std::string("#version 330 core\n") + glsl::kMeshVertexBody;
    const std::string meshFoggedVertex =
        std::string("#version 330 core\n#define LEGION_FOG_PER_VERTEX 1\n") + glsl::kMeshVertexBody;
    if (!(error = mesh_.Build("mesh", meshVertex.c_str(), glsl::kMeshFragment)).empty())
        return error;
    if (!(error = meshFogged_.Build("mesh (fog per vertex)", meshFoggedVertex.c_str(),
                                    glsl::kMeshFoggedFragment))
             .empty())
        return error;
    const std::string meshFlatVertex =
        std::string(
            "#version 330 core\n#define LEGION_FOG_PER_VERTEX 1\n#define LEGION_FLAT_FACES 1\n") +
        glsl::kMeshVertexBody;
    if (!(error =
              meshFlat_.Build("mesh (flat faces)", meshFlatVertex.c_str(), glsl::kMeshFlatFragment))
             .empty())
        return error;
    if (!(error = shadow_.Build("shadow", glsl::kShadowVertex, glsl::kShadowFragment)).empty())
        return error;
    if (!(error = particle_.Build("particle", glsl::kParticleVertex, glsl::kParticleFragment))
             .empty())
        return error;
    if (!(error = line_.Build("line", glsl::kLineVertex, glsl::kLineFragment)).empty())
        return error;

    instanceBuffer_.Create();
    shadowBuffer_.Create();
    particleBuffer_.Create();
    lineBuffer_.Create();
    lineIndexBuffer_.Create();
    // The sky grid, in normalised device coordinates: finer vertically, where the gradient
    // changes.
    constexpr int kColumns = kSkyColumns, kRows = kSkyRows;
    std::vector<float> grid;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            float x0 = -1 + 2.0f * col / kColumns, x1 = -1 + 2.0f * (col + 1) / kColumns;
            float y0 = -1 + 2.0f * row / kRows, y1 = -1 + 2.0f * (row + 1) / kRows;
            grid.insert(grid.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
        }
    glGenVertexArrays(1, &skyVao_);
    glBindVertexArray(skyVao_);
    glGenBuffers(1, &skyVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(grid.size() * sizeof(float)), grid.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    for (int k = 0; k < kMeshKindCount; ++k) {
        MeshData data = BuildMesh(static_cast<MeshKind>(k));
        MeshBuffers& m = meshes_[static_cast<std::size_t>(k)];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        m.indexCount = static_cast<GLsizei>(data.indices.size());
        m.triangles = data.TriangleCount();
    }

    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};  // a triangle strip
    glGenBuffers(1, &cornerVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    // A blob is transparent outside the unit circle, and blending is what a software rasteriser
    // pays most for per pixel: the octagon around the circle covers 17 % fewer pixels than the
    // square, for four triangles more per shadow.
    float octagon[2 * kShadowSides];
    const float outer = 1.0f / std::cos(Mathf::PI / kShadowSides);  // its sides touch the circle
    for (int k = 0; k < kShadowSides; ++k) {
        float a = 2.0f * Mathf::PI * (static_cast<float>(k) + 0.5f) / kShadowSides;
        octagon[2 * k] = outer * std::cos(a);
        octagon[2 * k + 1] = outer * std::sin(a);
    }
    glGenBuffers(1, &octagonVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, octagonVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(octagon), octagon, GL_STATIC_DRAW);
    for (auto [vao, vbo] :
         {std::pair{&shadowVao_, octagonVbo_}, std::pair{&particleVao_, cornerVbo_}}) {
        glGenVertexArrays(1, vao);
        glBindVertexArray(*vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    glGenVertexArrays(1, &lineVao_);
    glBindVertexArray(0);
    return {};
}

void GlScenePass::SetFogUniforms(const GlProgram& p, const Environment& env, const Camera& camera) {
    glUniform3f(p.Uniform("u_cameraPos"), camera.position.x, camera.position.y, camera.position.z);
    Vector3 f = camera.Forward();
    glUniform3f(p.Uniform("u_cameraForward"), f.x, f.y, f.z);
    float range = env.fogEnd - env.fogStart;
    glUniform2f(p.Uniform("u_fog"), env.fogStart, range > 0 ? 1.0f / range : 0.0f);
    SetColor3(p.Uniform("u_fogColor"), env.skyHorizon);
}

void GlScenePass::Draw(const DrawList& list, const Camera& camera, RenderStats& stats) {
    DrawMeshes(list, camera, stats);
    DrawLines(list, camera, stats);
    DrawParticles(list, camera, stats);
    glBindVertexArray(0);
}

void GlScenePass::DrawSky(const Environment& env, const Camera& camera, RenderStats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);  // only where the depth is still the cleared far plane
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    SetMatrix(sky_.Uniform("u_invViewProj"), camera.ViewProjectionMatrix().Inverse());
    glUniform3f(sky_.Uniform("u_cameraPos"), camera.position.x, camera.position.y,
                camera.position.z);
    SetColor3(sky_.Uniform("u_zenith"), env.skyZenith);
    SetColor3(sky_.Uniform("u_horizon"), env.skyHorizon);
    glUniform1f(sky_.Uniform("u_exponent"), env.skyExponent);
    int first = 0, last = kSkyRows - 1;
    SkyRows(env, camera, first, last);
    if (first <= last) {
        // Rows are stored bottom to top, kSkyColumns cells of two triangles each.
        constexpr GLsizei kRowVertices = kSkyColumns * 6;
        glBindVertexArray(skyVao_);
        glDrawArrays(GL_TRIANGLES, first * kRowVertices, (last - first + 1) * kRowVertices);
        stats.drawCalls += 1;
        stats.triangles += (last - first + 1) * kSkyColumns * 2;
    }
    glDepthFunc(GL_LESS);
}

void GlScenePass::SkyRows(const Environment& env, const Camera& camera, int& first,
                          int& last) const {
    // Drawn after the world, the sky's pixels are depth-tested against everything drawn, and a
    // software rasteriser pays for each test: the rows the ground covers whole are left out.
    // The ground is a square of half-side groundReach_ centred under the camera, clipped by the
    // near and far planes. Whether a view ray d (from the camera, h above the ground) meets it
    // there is a set of linear inequalities in d, so on the screen the ground covers a convex
    // polygon, and a grid cell lies inside it exactly when its four corners do.
    first = 0;
    last = kSkyRows - 1;
    const float h = camera.position.y - env.groundHeight;
    if (groundReach_ <= 0 || h <= 0)
        return;
    const Matrix4x4 toWorld = camera.ViewProjectionMatrix().Inverse();
    const Vector3 forward = camera.Forward();
    // Inside by a margin, so that a pixel on the polygon's edge still gets its sky.
    const float reach = groundReach_ * 0.99f;
    const float nearest = camera.nearClipPlane * 1.01f, farthest = camera.farClipPlane * 0.99f;
    auto covered = [&](float x, float y) {
        Vector3 d = toWorld.MultiplyPoint({x, y, 1}) - camera.position;
        float down = -d.y;  // the ground is hit at h / down along d
        if (down <= 1e-6f * d.Magnitude())
            return false;
        float depth = h * Vector3::Dot(d, forward);
        return h * std::fabs(d.x) <= reach * down && h * std::fabs(d.z) <= reach * down &&
               depth <= farthest * down && depth >= nearest * down;
    };
    // A row (between two lines of corners) is covered when every corner on both lines is.
    std::array<bool, kSkyRows + 1> lineCovered{};
    for (int line = 0; line <= kSkyRows; ++line) {
        float y = -1 + 2.0f * static_cast<float>(line) / kSkyRows;
        bool all = true;
        for (int col = 0; col <= kSkyColumns && all; ++col)
            all = covered(-1 + 2.0f * static_cast<float>(col) / kSkyColumns, y);
        lineCovered[static_cast<std::size_t>(line)] = all;
    }
    auto rowCovered = [&](int row) {
        return lineCovered[static_cast<std::size_t>(row)] &&
               lineCovered[static_cast<std::size_t>(row + 1)];
    };
    while (first <= last && rowCovered(first))
        ++first;
    while (last >= first && rowCovered(last))
        --last;
}

void GlScenePass::DrawMeshBucket(int kind, int first, int count, RenderStats& stats) {
    if (count <= 0)
        return;
    const MeshBuffers& m = meshes_[static_cast<std::size_t>(kind)];
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Id());
    constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
    std::size_t base = static_cast<std::size_t>(first) * sizeof(Instance);
    for (GLuint c = 0; c < 4; ++c)
        InstanceAttribute(2 + c, 4, stride, base + c * 4 * sizeof(float));
    InstanceAttribute(6, 4, stride, base + offsetof(Instance, color));
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
    stats.drawCalls += 1;
    stats.triangles += m.triangles * count;
    stats.meshInstances += count;
}

void GlScenePass::DrawMeshes(const DrawList& list, const Camera& camera, RenderStats& stats) {
    const Environment& env = list.environment;
    auto meshes = list.Meshes();
    // Bucket by (kind, see-through) with a counting pass, then fill: one upload, and one
    // instanced draw per non-empty bucket however many items there are.
    bucketCount_.fill(0);
    // A mesh whose extent is at most this many world units has its fog computed per vertex.
    const float smallExtent = 4.0f;
    auto bucketOf = [smallExtent](const MeshInstance& m) {
        int kind = static_cast<int>(m.mesh);
        if (m.color.a < 0.999f)
            return kBucketSeeThrough + kind;
        // The diagonal of the unit mesh under the model's scale, rotation included.
        float unitSize = m.mesh == MeshKind::Plane                                     ? 10.0f
                         : m.mesh == MeshKind::Cylinder || m.mesh == MeshKind::Capsule ? 2.0f
                                                                                       : 1.0f;
        float d2 = 0;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                d2 += m.model.m[c][r] * m.model.m[c][r];
        return (d2 * unitSize * unitSize <= smallExtent * smallExtent ? kBucketSmall
                                                                      : kBucketLarge) +
               kind;
    };
    for (const MeshInstance& m : meshes)
        ++bucketCount_[static_cast<std::size_t>(bucketOf(m))];
    Matrix4x4 ground;
    groundReach_ = 0;
    if (env.drawGround) {
        // Centred under the camera and wider than the fogged distance, so it always reaches the
        // horizon.
        float reach = std::min(std::max(camera.farClipPlane, env.fogEnd), 4000.0f);
        groundReach_ = reach;
        float scale = reach * 2.0f / 10.0f;
        ground = Matrix4x4::TRS({camera.position.x, env.groundHeight, camera.position.z},
                                Quaternion::Identity(), {scale, 1, scale});
        ++bucketCount_[static_cast<std::size_t>(kBucketLarge + static_cast<int>(MeshKind::Plane))];
    }
    int total = 0;
    for (std::size_t b = 0; b < bucketCount_.size(); ++b) {
        bucketFirst_[b] = total;
        bucketFill_[b] = total;
        total += bucketCount_[b];
    }
    // Within a bucket, opaque meshes go front to back, so that the depth test rejects the pixels
    // of whatever stands behind before they are shaded (a packed crowd hides most of itself), and
    // see-through ones back to front, so that they blend in the right order. The key is the
    // depth of the mesh's origin along the view: big things (the road) sort by their middle,
    // behind the small things standing on them, which is the order that saves most.
    const Vector3 eye = camera.position, forward = camera.Forward();
    order_.resize(static_cast<std::size_t>(total));
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const MeshInstance& m = meshes[i];
        Vector3 origin{m.model.m[3][0], m.model.m[3][1], m.model.m[3][2]};
        auto b = static_cast<std::size_t>(bucketOf(m));
        order_[static_cast<std::size_t>(bucketFill_[b]++)] = {Vector3::Dot(origin - eye, forward),
                                                              static_cast<std::uint32_t>(i)};
    }
    for (std::size_t b = 0; b < bucketCount_.size(); ++b) {
        auto first = order_.begin() + bucketFirst_[b];
        auto last = order_.begin() + bucketFill_[b];  // the ground, if any, is not sorted in
        bool seeThrough = static_cast<int>(b) >= kBucketSeeThrough &&
                          static_cast<int>(b) < kBucketSeeThrough + kMeshKindCount;
        if (seeThrough)
            std::sort(first, last,
                      [](const SortKey& x, const SortKey& y) { return x.depth > y.depth; });
        else
            std::sort(first, last,
                      [](const SortKey& x, const SortKey& y) { return x.depth < y.depth; });
    }
    instances_.resize(static_cast<std::size_t>(total));
    auto put = [&](std::size_t slot, const Matrix4x4& model, Color color) {
        Instance& inst = instances_[slot];
        std::copy_n(&model.m[0][0], 16, inst.model);
        inst.color[0] = color.r;
        inst.color[1] = color.g;
        inst.color[2] = color.b;
        inst.color[3] = color.a;
    };
    for (std::size_t b = 0; b < bucketCount_.size(); ++b)
        for (int slot = bucketFirst_[b]; slot < bucketFill_[b]; ++slot) {
            const MeshInstance& m = meshes[order_[static_cast<std::size_t>(slot)].mesh];
            put(static_cast<std::size_t>(slot), m.model, m.color);
        }
    // The ground is the last opaque plane: everything else covers it.
    if (env.drawGround)
        put(static_cast<std::size_t>(bucketFill_[static_cast<std::size_t>(
                kBucketLarge + static_cast<int>(MeshKind::Plane))]),
            ground, env.groundColor.WithAlpha(1));
    instanceBuffer_.Upload(GL_ARRAY_BUFFER, instances_.data(),
                           instances_.size() * sizeof(Instance));

    Vector3 toLight = (-env.lightDirection).Normalized();
    if (toLight.SqrMagnitude() < 0.5f)
        toLight = Vector3::Up();
    auto useMeshProgram = [&](const GlProgram& p) {
        p.Use();
        SetMatrix(p.Uniform("u_viewProj"), camera.ViewProjectionMatrix());
        glUniform3f(p.Uniform("u_toLight"), toLight.x, toLight.y, toLight.z);
        SetColor3(p.Uniform("u_lightColor"), env.lightColor, env.lightIntensity, true);
        SetColor3(p.Uniform("u_ambientSky"), env.ambientSky, env.ambientIntensity, true);
        SetColor3(p.Uniform("u_ambientGround"), env.ambientGround, env.ambientIntensity, true);
        SetFogUniforms(p, env, camera);
    };

    // Opaque first, depth written; mesh faces wind clockwise from outside. The small meshes go
    // first, then the long ones and planes (the ground last of all): whatever stands on them
    // hides their pixels from the depth test before they are shaded.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    constexpr MeshKind kOpaqueOrder[] = {MeshKind::Cube,    MeshKind::Tube,   MeshKind::Wedge,
                                         MeshKind::Spike,   MeshKind::Sphere, MeshKind::Cylinder,
                                         MeshKind::Capsule, MeshKind::Quad,   MeshKind::Plane};
    static_assert(std::size(kOpaqueOrder) == kMeshKindCount, "every mesh kind is drawn");
    for (int group : {kBucketSmall, kBucketLarge}) {
        const GlProgram* current = nullptr;
        for (MeshKind kind : kOpaqueOrder) {
            auto b = static_cast<std::size_t>(group + static_cast<int>(kind));
            if (bucketCount_[b] == 0)
                continue;
            const GlProgram& program = group == kBucketLarge ? mesh_
                                       : HasFlatFaces(kind)  ? meshFlat_
                                                             : meshFogged_;
            if (&program != current) {
                useMeshProgram(program);
                current = &program;
            }
            DrawMeshBucket(static_cast<int>(kind), bucketFirst_[b], bucketCount_[b], stats);
            // A software rasteriser shades and bins the triangles on this thread as they are
            // drawn, and fills pixels on its own threads only from a flush on: flushing after
            // the crowd's cubes lets it fill those while this thread goes on with the rest of
            // the frame (on a GPU a flush is only an early start).
            if (group == kBucketSmall && kind == MeshKind::Cube)
                glFlush();
        }
    }

    // The sky fills what the opaque world left; ground shadows go before anything see-through.
    if (env.drawSky)
        DrawSky(env, camera, stats);
    DrawShadows(list, camera, stats);

    useMeshProgram(mesh_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    for (int k = 0; k < kMeshKindCount; ++k) {
        auto b = static_cast<std::size_t>(kBucketSeeThrough + k);
        DrawMeshBucket(k, bucketFirst_[b], bucketCount_[b], stats);
    }
    glDisable(GL_CULL_FACE);
}

void GlScenePass::DrawShadows(const DrawList& list, const Camera& camera, RenderStats& stats) {
    auto shadows = list.Shadows();
    if (shadows.empty())
        return;
    shadowData_.clear();
    for (const BlobShadow& s : shadows)
        shadowData_.insert(shadowData_.end(),
                           {s.center.x, s.center.y, s.center.z, s.radius, s.opacity});
    shadowBuffer_.Upload(GL_ARRAY_BUFFER, shadowData_.data(), shadowData_.size() * sizeof(float));
    glBindVertexArray(shadowVao_);
    constexpr GLsizei stride = 5 * sizeof(float);
    InstanceAttribute(1, 4, stride, 0);
    InstanceAttribute(2, 1, stride, 4 * sizeof(float));

    shadow_.Use();
    SetMatrix(shadow_.Uniform("u_viewProj"), camera.ViewProjectionMatrix());
    SetFogUniforms(shadow_, list.environment, camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, kShadowSides, static_cast<GLsizei>(shadows.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthFunc(GL_LESS);
    stats.drawCalls += 1;
    stats.triangles += (kShadowSides - 2) * static_cast<int>(shadows.size());
    stats.shadows += static_cast<int>(shadows.size());
}

void GlScenePass::DrawLines(const DrawList& list, const Camera& camera, RenderStats& stats) {
    auto lines = list.Lines();
    if (lines.empty())
        return;
    lineVertices_.clear();
    lineIndices_.clear();
    int segments = 0;
    for (const LineItem& line : lines) {
        auto pts = list.PointsOf(line);
        std::size_t n = pts.size();
        if (n < 2)
            continue;
        auto first = static_cast<std::uint32_t>(lineVertices_.size() / 7);
        for (std::size_t i = 0; i < n; ++i) {
            // Tangent from the neighbours (wrapping for loops): joints get a shared, bent edge.
            std::size_t prev = i > 0 ? i - 1 : (line.loop ? n - 1 : i);
            std::size_t next = i + 1 < n ? i + 1 : (line.loop ? 0 : i);
            Vector3 tangent = (pts[next] - pts[prev]).Normalized();
            Vector3 toEye = (camera.position - pts[i]).Normalized();
            Vector3 side = Vector3::Cross(tangent, toEye).Normalized();
            float t = static_cast<float>(i) / static_cast<float>(n - 1);
            float half = Mathf::Lerp(line.startWidth, line.endWidth, t) * 0.5f;
            Color c = Color::Lerp(line.startColor, line.endColor, t);
            for (float sign : {-1.0f, 1.0f}) {
                Vector3 p = pts[i] + side * (half * sign);
                lineVertices_.insert(lineVertices_.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a});
            }
        }
        std::size_t count = line.loop ? n : n - 1;
        for (std::size_t s = 0; s < count; ++s) {
            auto a = first + static_cast<std::uint32_t>(2 * s);
            auto b = first + static_cast<std::uint32_t>(2 * ((s + 1) % n));
            lineIndices_.insert(lineIndices_.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
        segments += static_cast<int>(count);
    }
    if (lineIndices_.empty())
        return;
    glBindVertexArray(lineVao_);
    lineBuffer_.Upload(GL_ARRAY_BUFFER, lineVertices_.data(), lineVertices_.size() * sizeof(float));
    lineIndexBuffer_.Upload(GL_ELEMENT_ARRAY_BUFFER, lineIndices_.data(),
                            lineIndices_.size() * sizeof(std::uint32_t));
    constexpr GLsizei stride = 7 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    line_.Use();
    SetMatrix(line_.Uniform("u_viewProj"), camera.ViewProjectionMatrix());
    SetFogUniforms(line_, list.environment, camera);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(lineIndices_.size()), GL_UNSIGNED_INT,
                   nullptr);
    stats.drawCalls += 1;
    stats.triangles += 2 * segments;
    stats.lineSegments += segments;
}

void GlScenePass::DrawParticles(const DrawList& list, const Camera& camera, RenderStats& stats) {
    auto particles = list.Particles();
    if (particles.empty())
        return;
    particleData_.clear();
    for (const ParticleInstance& p : particles)
        particleData_.insert(
            particleData_.end(),
            {p.position.x, p.position.y, p.position.z, p.size, p.color.r, p.color.g, p.color.b,
             p.color.a, p.rotation, p.shape == ParticleShape::Square ? 1.0f : 0.0f});
    particleBuffer_.Upload(GL_ARRAY_BUFFER, particleData_.data(),
                           particleData_.size() * sizeof(float));
    glBindVertexArray(particleVao_);
    constexpr GLsizei stride = 10 * sizeof(float);
    InstanceAttribute(1, 4, stride, 0);
    InstanceAttribute(2, 4, stride, 4 * sizeof(float));
    InstanceAttribute(3, 2, stride, 8 * sizeof(float));

    particle_.Use();
    SetMatrix(particle_.Uniform("u_viewProj"), camera.ViewProjectionMatrix());
    Vector3 right = camera.Right(), up = camera.Up();
    glUniform3f(particle_.Uniform("u_cameraRight"), right.x, right.y, right.z);
    glUniform3f(particle_.Uniform("u_cameraUp"), up.x, up.y, up.z);
    SetFogUniforms(particle_, list.environment, camera);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
    stats.drawCalls += 1;
    stats.triangles += 2 * static_cast<int>(particles.size());
    stats.particles += static_cast<int>(particles.size());
}

}  // namespace legion
