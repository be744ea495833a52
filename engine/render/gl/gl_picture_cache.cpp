/*
 * Draws 3D model pictures into fixed slots of one shared texture, so that a picture costs a scene
 * render only when its slot does not hold it yet. Prepare finds or claims a slot per picture,
 * calls Render when the slot's key differs, and records the texture rectangle in places_. Render
 * borrows the caller's scene pass and feeds it scratch_, a draw list kept between calls. Both need
 * a current GL context and change its bindings and state.
 */
#include "engine/render/gl/gl_picture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_passes.h"

namespace legion {

namespace {
constexpr int kTexturePixels = GlPictureCache::kSlotPixels * GlPictureCache::kSlotsPerSide;
}  // namespace

// The GL context must still be current here, unless EnsureTargets never ran: the names are then 0
// and no GL call is made.
GlPictureCache::~GlPictureCache() {
    if (fbo_)
        glDeleteFramebuffers(1, &fbo_);
    if (texture_)
        glDeleteTextures(1, &texture_);
    if (depth_)
        glDeleteRenderbuffers(1, &depth_);
}

// Runs its setup once. A non-zero fbo_ marks it as tried, so an incomplete framebuffer is
// remembered in complete_ and not built again.
bool GlPictureCache::EnsureTargets() {
    if (fbo_)
        return complete_;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTexturePixels, kTexturePixels, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kTexturePixels, kTexturePixels);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    return complete_;
}

// Returns the slot holding the picture, else claims the first one whose picture has died, else -1.
int GlPictureCache::SlotOf(const std::shared_ptr<const ModelPicture>& picture) {
    int free = -1;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        const std::shared_ptr<const ModelPicture> held = s.picture.lock();
        if (held && held == picture)
            return static_cast<int>(i);
        // The search goes on after a free slot is found, since the picture may sit in a later one.
        if (!held && free < 0)
            free = static_cast<int>(i);
    }
    if (free >= 0) {
        slots_[static_cast<std::size_t>(free)].picture = picture;
        // A new picture can be allocated at the dead one's address; a key left standing would then
        // match and show the old image.
        slots_[static_cast<std::size_t>(free)].key = nullptr;  // not rendered yet
    }
    return free;
}

// Slot 10 at 128 pixels lies in column 2, row 1: x 0.25, y 0.125, and 128 / 2048 = 0.0625 for each
// side.
Rect GlPictureCache::PlaceOf(int slot, int pixels) const {
    const float unit = 1.0f / kSlotsPerSide;
    const float share = static_cast<float>(pixels) / kTexturePixels;
    return {static_cast<float>(slot % kSlotsPerSide) * unit,
            static_cast<float>(slot / kSlotsPerSide) * unit, share, share};
}

void GlPictureCache::Prepare(const DrawList& list, GlScenePass& scene, RenderStats& stats) {
    const auto pictures = list.Pictures();
    places_.assign(pictures.size(), Rect{});
    if (pictures.empty() || !EnsureTargets())
        return;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::shared_ptr<const ModelPicture>& picture = pictures[i];
        const int slot = picture ? SlotOf(picture) : -1;
        if (slot < 0)
            continue;
        // Must clamp as Render does, or the rectangle would not match the pixels drawn.
        const int pixels = std::clamp(picture->pixels, 16, kSlotPixels);
        Slot& s = slots_[static_cast<std::size_t>(slot)];
        if (s.key != picture.get()) {
            Render(*picture, slot, scene, stats);
            s.key = picture.get();
        }
        places_[i] = PlaceOf(slot, pixels);
    }
}

void GlPictureCache::Render(const ModelPicture& picture, int slot, GlScenePass& scene,
                            RenderStats& stats) {
    const int pixels = std::clamp(picture.pixels, 16, kSlotPixels);
    const int x = (slot % kSlotsPerSide) * kSlotPixels, y = (slot / kSlotsPerSide) * kSlotPixels;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(x, y, pixels, pixels);
    // glClear ignores the viewport; the scissor keeps it from wiping the neighbouring slots.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, pixels, pixels);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    const Color bg = picture.background;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    scratch_.Clear();
    scratch_.environment = picture.environment;
    scratch_.environment.drawSky = false;
    scratch_.environment.drawGround = false;
    // An empty range makes the scene pass set its fog factor to 0.
    scratch_.environment.fogStart = scratch_.environment.fogEnd = 0;
    for (const MeshInstance& m : picture.meshes)
        scratch_.AddMesh(m.mesh, m.model, m.color);

    // The camera looks at the bounds' centre from where their enclosing sphere just fits the
    // narrower angle of view, less the margin on each side.
    Vector3 min, max;
    picture.Bounds(min, max);
    const Vector3 centre = (min + max) * 0.5f;
    // The floor keeps the distance above zero when the bounds are a single point.
    const float radius = std::max((max - min).Magnitude() * 0.5f, 0.01f);
    Vector3 dir = picture.viewDirection;
    if (dir.Magnitude() < 1e-4f)
        dir = Vector3::Forward();
    dir = dir.Normalized();
    const float fov = std::clamp(picture.fieldOfView, 5.0f, 120.0f);
    const float fill = std::clamp(1.0f - 2.0f * picture.margin, 0.2f, 1.0f);
    // Sine, not tangent, because the view's edge touches the sphere at a right angle to its
    // radius. With 60 degrees and a margin of 0.1, fill is 0.8 and the distance 2.5 radii.
    const float distance = radius / (std::sin(fov * 0.5f * Mathf::Deg2Rad) * fill);
    Camera camera;
    camera.fieldOfView = fov;
    camera.pixelWidth = camera.pixelHeight = pixels;
    camera.position = centre - dir * distance;
    camera.rotation = Quaternion::LookRotation(dir);
    // At 120 degrees without margin the distance is about 1.15 radii, so the subtraction goes
    // negative and 0.01 takes over.
    camera.nearClipPlane = std::max(distance - radius * 1.5f, 0.01f);
    camera.farClipPlane = distance + radius * 1.5f;
    scene.Draw(scratch_, camera, stats);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace legion
