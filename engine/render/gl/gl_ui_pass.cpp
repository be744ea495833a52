/*
 * Draws a frame's interface: a draw list is batched into quads, changed font atlas pixels go to
 * their texture, and the quads are drawn in batch order by one of several programs. The programs
 * share a vertex shader and differ in the UI_KIND their fragment source is compiled with; QuadKind
 * picks the program from the vertex data. Init has to succeed with a current GL context before
 * Draw is called, and the destructor needs that context too. Draw leaves depth testing, depth
 * writes and culling off and blending on, so the next pass must set the state it depends on.
 */
#include <array>
#include <cstddef>
#include <string>

#include "engine/render/gl/gl_passes.h"
#include "engine/render/gl/gl_picture_cache.h"

namespace legion {

namespace {

// Positions are pixels with y up from the bottom-left corner: on a screen 800 wide, x = 200
// becomes 200 / 800 * 2 - 1 = -0.5. v_local changes meaning with the kind of quad: pixels from the
// centre for a rectangle, atlas pixels for a glyph, texture coordinates for a picture. The flat
// outputs are not interpolated but taken from a single vertex of each triangle, so all four
// vertices of a quad must carry the same shape, fill, clip and outline.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_local;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_shape;
layout(location = 4) in vec4 a_fill;
layout(location = 5) in vec4 a_clip;
layout(location = 6) in vec4 a_outline;
uniform vec2 u_screen;
out vec2 v_local;
out vec4 v_color;
flat out vec4 v_shape;
flat out vec4 v_fill;
flat out vec4 v_clip;
flat out vec4 v_outline;
void main() {
    v_local = a_local;
    v_color = a_color;
    v_shape = a_shape;
    v_fill = a_fill;
    v_clip = a_clip;
    v_outline = a_outline;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Rectangles are cut from their quad by a signed distance (negative inside, in pixels), so
// corners, outlines and fill edges are anti-aliased without extra geometry. Glyphs read a signed
// distance field from the atlas. The source is compiled once per kind of quad (UI_KIND, see
// QuadKind): a software rasteriser runs both sides of every branch on each pixel, so a single
// shader for all of them would make every pixel sample two textures and work out the radial
// fill's angle.
const char* kUiFragmentBody = R"(
in vec2 v_local;
in vec4 v_color;
flat in vec4 v_shape;
flat in vec4 v_fill;
flat in vec4 v_clip;
flat in vec4 v_outline;
uniform sampler2D u_atlas;
uniform sampler2D u_pictures;
out vec4 o_color;

const float TAU = 6.28318530718;

float RoundRectDistance(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// Coverage of the filled part, 0..1, with a one-pixel soft edge.
float FillCoverage(vec2 p, vec2 halfSize) {
    int method = int(v_fill.x + 0.5);
    float amount = v_fill.y;
    int origin = int(v_fill.z + 0.5);   // 1 bottom, 2 right, 3 top, 4 left
    if (method == 0 || amount >= 1.0) return 1.0;
#if UI_KIND == 3
    // Radial 360: the angle of p measured from the origin direction in the fill's turning sense.
    vec2 start = origin == 1 ? vec2(0.0, -1.0) : origin == 2 ? vec2(1.0, 0.0)
               : origin == 4 ? vec2(-1.0, 0.0) : vec2(0.0, 1.0);
    vec2 turn = vec2(start.y, -start.x) * v_fill.w;   // clockwise when w = +1
    float a = atan(dot(p, turn), dot(p, start));
    if (a < 0.0) a += TAU;
    float limit = amount * TAU;
    float r = length(p);
    // Distance to the boundary rays (the sine law, capped where the ray is behind the point).
    float toEnd = r * sin(min(abs(limit - a), 1.5707963));
    float signedDistance;
    if (a <= limit) {
        signedDistance = min(toEnd, r * sin(min(a, 1.5707963)));
    } else {
        signedDistance = -min(toEnd, r * sin(min(TAU - a, 1.5707963)));
    }
    return clamp(signedDistance + 0.5, 0.0, 1.0);
#else
    if (method == 1) {   // horizontal
        if (origin == 2) return clamp(p.x - (halfSize.x - amount * 2.0 * halfSize.x) + 0.5, 0.0, 1.0);
        return clamp((-halfSize.x + amount * 2.0 * halfSize.x) - p.x + 0.5, 0.0, 1.0);
    }
    // vertical
    if (origin == 3) return clamp(p.y - (halfSize.y - amount * 2.0 * halfSize.y) + 0.5, 0.0, 1.0);
    return clamp((-halfSize.y + amount * 2.0 * halfSize.y) - p.y + 0.5, 0.0, 1.0);
#endif
}

void main() {
    vec2 frag = gl_FragCoord.xy;
    if (frag.x < v_clip.x || frag.y < v_clip.y || frag.x > v_clip.z || frag.y > v_clip.w) discard;

#if UI_KIND == 2
    // Picture: its pixels hold colour over a cleared (premultiplied) ground, so filtered
    // edges are divided back instead of darkening.
    vec4 t = texture(u_pictures, v_local);
    float a = t.a * v_color.a;
    if (a <= 0.0) discard;
    o_color = vec4(t.rgb / max(t.a, 1e-4) * v_color.rgb, a);
#elif UI_KIND == 1
    // Glyph: distance in atlas pixels -> screen pixels.
    float sdf = texture(u_atlas, v_local / vec2(textureSize(u_atlas, 0))).r;
    float d = (sdf * 255.0 - 128.0) / 128.0 * v_shape.w * v_shape.y;
    float fillA = clamp(d + 0.5, 0.0, 1.0) * v_color.a;
    float outlineA = v_shape.z > 0.0 ? clamp(d + v_shape.z + 0.5, 0.0, 1.0) * v_outline.a : 0.0;
    float a = fillA + outlineA * (1.0 - fillA);
    if (a <= 0.0) discard;
    vec3 rgb = (v_color.rgb * fillA + v_outline.rgb * outlineA * (1.0 - fillA)) / a;
    o_color = vec4(rgb, a);
#else
    vec2 halfSize = v_shape.xy;
    float d = RoundRectDistance(v_local, halfSize, v_shape.z);
    float coverage = clamp(0.5 - d, 0.0, 1.0) * FillCoverage(v_local, halfSize);
    vec4 color = v_color;
    if (v_shape.w > 0.0) color = mix(v_outline, v_color, clamp(0.5 - (d + v_shape.w), 0.0, 1.0));
    float a = color.a * coverage;
    if (a <= 0.0) discard;
    o_color = vec4(color.rgb, a);
#endif
}
)";

// The quad's kind, by which its fragment shader is chosen (UI_KIND): read off its first vertex.
int QuadKind(const UiVertex& v) {
    // shape[0] doubles as a tag: a rectangle keeps its half width there, which is not negative,
    // while glyphs and pictures use negative values. Pictures must be tested first, because their
    // value would also pass the glyph test: -2 is a picture, -1 a glyph.
    if (v.shape[0] < -1.5f)
        return GlUiPass::kPictureQuad;
    if (v.shape[0] < 0)
        return GlUiPass::kGlyphQuad;
    // The fill method travels as a float, so it is rounded to the nearest integer before
    // comparing, as the shader does.
    const bool radial =
        static_cast<int>(v.fill[0] + 0.5f) == static_cast<int>(FillMethod::Radial360);
    // A full radial fill needs no angle: FillCoverage returns 1 for any amount of 1 or more, so
    // the cheaper rectangle shader gives the same pixels.
    return radial && v.fill[1] < 1 ? GlUiPass::kRadialQuad : GlUiPass::kRectQuad;
}

}  // namespace

GlUiPass::~GlUiPass() {
    if (vao_)
        glDeleteVertexArrays(1, &vao_);
    if (atlasTexture_)
        glDeleteTextures(1, &atlasTexture_);
}

std::string GlUiPass::Init() {
    const char* names[kQuadKinds] = {"ui (rectangles)", "ui (glyphs)", "ui (pictures)",
                                     "ui (radial fills)"};
    for (int k = 0; k < kQuadKinds; ++k) {
        // GLSL wants #version ahead of everything else, so it is put on here together with the
        // define. k serves both as UI_KIND and as the index into programs_, so the constants
        // QuadKind returns must agree with the numbers tested in the fragment source.
        const std::string fragment =
            "#version 330 core\n#define UI_KIND " + std::to_string(k) + "\n" + kUiFragmentBody;
        // The first program that fails ends Init with its message, before any buffer, vertex array
        // or texture is created. An empty string means success.
        if (std::string e =
                programs_[static_cast<std::size_t>(k)].Build(names[k], kUiVertex, fragment.c_str());
            !e.empty())
            return e;
    }
    vertices_.Create();
    indices_.Create();
    glGenVertexArrays(1, &vao_);
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // The default minification filter expects mipmaps, and without them the texture would count as
    // incomplete. Linear filtering also gives the glyph shader smooth distances between atlas
    // pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A single zero texel keeps the texture valid to bind and sample when Draw runs without fonts.
    const std::uint8_t blank = 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &blank);
    return {};
}

void GlUiPass::SyncAtlas(FontAtlas& fonts) {
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A new revision or height means the texture's old contents or size no longer fit, so the
    // storage is allocated again and filled whole. Otherwise only the dirty rows are sent.
    if (fonts.Revision() != atlasRevision_ || fonts.Height() != atlasHeight_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, fonts.Width(), fonts.Height(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, fonts.Pixels().data());
        atlasRevision_ = fonts.Revision();
        atlasHeight_ = fonts.Height();
    } else if (fonts.DirtyLastRow() > fonts.DirtyFirstRow()) {
        int first = fonts.DirtyFirstRow();
        // Rows run from first up to but not including DirtyLastRow, at full width. With a width of
        // 512 and rows 10 to 14, four rows are read starting at byte 5120.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, fonts.Width(), fonts.DirtyLastRow() - first,
                        GL_RED, GL_UNSIGNED_BYTE,
                        fonts.Pixels().data() + static_cast<std::size_t>(first) * fonts.Width());
    }
    fonts.MarkUploaded();
}

void GlUiPass::Draw(const DrawList& list, FontAtlas* fonts, const GlPictureCache* pictures,
                    int width, int height, RenderStats& stats) {
    // Build gets the atlas as mutable, so the upload comes after it: whatever it changes there
    // must be in the texture before this frame's quads sample it.
    batch_.Build(list, fonts, pictures ? pictures->Places() : std::span<const Rect>{});
    // Leaving here skips SyncAtlas, so the atlas is not marked as uploaded and its dirty rows wait
    // for a later frame.
    if (batch_.Indices().empty())
        return;
    if (fonts)
        SyncAtlas(*fonts);

    // The vertex array must be bound first, because it records both the element buffer binding and
    // the attribute pointers set below.
    glBindVertexArray(vao_);
    vertices_.Upload(GL_ARRAY_BUFFER, batch_.Vertices().data(),
                     batch_.Vertices().size() * sizeof(UiVertex));
    indices_.Upload(GL_ELEMENT_ARRAY_BUFFER, batch_.Indices().data(),
                    batch_.Indices().size() * sizeof(std::uint32_t));
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    // glVertexAttribPointer captures the buffer bound to GL_ARRAY_BUFFER at the time of the call,
    // so these calls have to follow the vertex upload. The indices match the layout locations in
    // kUiVertex.
    auto attribute = [&](GLuint index, GLint size, GLenum type, bool normalized,
                         std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, false, offsetof(UiVertex, x));
    attribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, localX));
    // Colours are four bytes, normalised so that 255 reaches the shader as 1.0.
    attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
    attribute(3, 4, GL_FLOAT, false, offsetof(UiVertex, shape));
    attribute(4, 4, GL_FLOAT, false, offsetof(UiVertex, fill));
    attribute(5, 4, GL_FLOAT, false, offsetof(UiVertex, clip));
    attribute(6, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, outline));

    // Unit 1 serves u_pictures and unit 0 u_atlas. With no picture texture the atlas fills unit 1,
    // so that the sampler still has a valid texture behind it.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D,
                  pictures && pictures->Texture() ? pictures->Texture() : atlasTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target accumulates coverage: a quad of alpha 0.5 over
    // alpha 0 leaves 0.5, where GL_SRC_ALPHA would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // One draw per run of quads of one kind, in the batch's order: the interface still layers
    // exactly as sorted, and a screen of texts over panels takes a handful of draws.
    std::array<bool, kQuadKinds> prepared{};
    const std::vector<UiVertex>& vertices = batch_.Vertices();
    const int quads = batch_.QuadCount();
    for (int first = 0; first < quads;) {
        // Each quad owns four consecutive vertices, so quad i starts at vertex 4 * i. Kinds
        // rectangle, rectangle, glyph, rectangle make three runs, since merging the last with the
        // first two would draw it beneath the glyph.
        const int kind = QuadKind(vertices[static_cast<std::size_t>(first) * 4]);
        int end = first + 1;
        while (end < quads && QuadKind(vertices[static_cast<std::size_t>(end) * 4]) == kind)
            ++end;
        const GlProgram& program = programs_[static_cast<std::size_t>(kind)];
        program.Use();
        // Uniforms stay with their program, so once per Draw is enough even when a kind returns in
        // a later run. They are set again on the next Draw because the screen size may differ.
        if (!prepared[static_cast<std::size_t>(kind)]) {
            glUniform2f(program.Uniform("u_screen"), static_cast<float>(width),
                        static_cast<float>(height));
            glUniform1i(program.Uniform("u_atlas"), 0);
            glUniform1i(program.Uniform("u_pictures"), 1);
            prepared[static_cast<std::size_t>(kind)] = true;
        }
        // Six indices per quad, with the offset in bytes: a run of three quads starting at quad 2
        // draws 18 indices from byte 2 * 6 * 4 = 48.
        glDrawElements(GL_TRIANGLES, (end - first) * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(first) * 6 *
                                                     sizeof(std::uint32_t)));
        stats.drawCalls += 1;
        first = end;
    }
    glBindVertexArray(0);
    stats.triangles += 2 * batch_.QuadCount();
    stats.uiQuads += batch_.QuadCount();
    stats.glyphs += batch_.GlyphCount();
}

}  // namespace legion
