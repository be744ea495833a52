// GlPictureCache (internal to engine/render/gl): the ModelPictures of the interface, each
// rendered once into its slot of one picture texture and then drawn from there by the UI pass.
//
//     cache.Prepare(list, scene, stats);   // before the frame: new pictures are rendered
//     batch.Build(list, fonts, cache.Places());
//     // the UI pass samples cache.Texture() for picture quads
//
// A slot belongs to its picture while the picture lives (the cache keeps a weak reference);
// the slot of a picture that is gone is reused. With every slot taken by a living picture, a new
// one is drawn as its plain rectangle until a slot frees up.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/model_picture.h"
#include "engine/render/render_stats.h"

namespace legion {

class GlScenePass;

class GlPictureCache {
  public:
    static constexpr int kSlotPixels = 256;
    // A 2048 × 2048 texture of 64 slots: a scene shows up to two dozen soldier levels, the
    // bosses and the statues at once.
    static constexpr int kSlotsPerSide = 8;

    GlPictureCache() = default;
    ~GlPictureCache();
    GlPictureCache(const GlPictureCache&) = delete;
    GlPictureCache& operator=(const GlPictureCache&) = delete;

    // Renders the pictures of `list` that have no slot yet and works out every picture's place.
    // Leaves the picture framebuffer bound: the caller binds its own target afterwards.
    void Prepare(const DrawList& list, GlScenePass& scene, RenderStats& stats);
    // By DrawList::Pictures index, normalised texture coordinates; zero width: not available.
    std::span<const Rect> Places() const { return places_; }
    GLuint Texture() const { return texture_; }

  private:
    struct Slot {
        std::weak_ptr<const ModelPicture> picture;
        const ModelPicture* key = nullptr;
    };
    bool EnsureTargets();
    int SlotOf(const std::shared_ptr<const ModelPicture>& picture);
    void Render(const ModelPicture& picture, int slot, GlScenePass& scene, RenderStats& stats);
    Rect PlaceOf(int slot, int pixels) const;

    GLuint fbo_ = 0, texture_ = 0, depth_ = 0;
    bool complete_ = false;
    std::array<Slot, kSlotsPerSide * kSlotsPerSide> slots_{};
    std::vector<Rect> places_;
    DrawList scratch_;
};

}  // namespace legion
