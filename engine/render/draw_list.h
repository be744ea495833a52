// DrawList: everything one frame shows, written by the engine each frame and read by a renderer.
// It is the only thing the scene side and the drawing side share, so neither includes the other
// (the GL renderer never sees a GameObject; the headless backend fills a list and discards it).
//
//     list.Clear();                                           // start of the render step
//     list.AddMesh(MeshKind::Capsule, transform.LocalToWorld(), Color::Hex(0x3f7fff));
//     list.AddShadow(unitFeet, 0.45f);
//     list.AddRect({.rect = {20, 900, 200, 60}, .color = Color::Hex(0x2c3e50), .cornerRadius =
//     16}); list.AddText("Cấp 12", {.rect = {20, 900, 200, 60}, .params = {.fontSize = 36}});
//     renderer.Render(list, camera);
//
// 3D items are in world space; UI items are in screen pixels with the origin at the bottom-left
// (the same space as Camera::WorldToScreenPoint). Colours have every widget-group opacity already
// multiplied into their alpha. Clear keeps the buffers' capacity, so once warm a frame allocates
// nothing: text bytes and line points are copied into arenas owned by the list.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/render/environment.h"
#include "engine/render/mesh.h"
#include "engine/render/text_layout.h"

namespace legion {

struct ModelPicture;

// A primitive mesh with a plain coloured material. Alpha below 1 draws it see-through, after
// every opaque mesh.
struct MeshInstance {
    MeshKind mesh = MeshKind::Cube;
    Matrix4x4 model = Matrix4x4::Identity();
    Color color;
};

// A soft dark disc lying on a horizontal surface (under a unit's feet): cheaper than shadow
// maps and what makes a crowd read as standing on the road.
struct BlobShadow {
    Vector3 center;         // world, on the surface
    float radius = 0.5f;    // world units
    float opacity = 0.35f;  // 0..1 at the centre
};

enum class ParticleShape : std::uint8_t { Soft, Square };

// One camera-facing particle sprite.
struct ParticleInstance {
    Vector3 position;   // world
    float size = 0.2f;  // world units across
    Color color;
    float rotation = 0;  // degrees in the screen plane (visible on squares)
    ParticleShape shape = ParticleShape::Soft;
};

// A polyline drawn as a camera-facing ribbon; width and colour blend from start to end.
struct LineItem {
    std::uint32_t firstPoint = 0;  // into the list's point arena (see PointsOf)
    std::uint32_t pointCount = 0;
    float startWidth = 0.1f, endWidth = 0.1f;  // world units
    Color startColor, endColor;
    bool loop = false;  // joins the last point back to the first
};

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };
// Where a fill starts: Default is Left for Horizontal, Bottom for Vertical, Top for Radial360.
enum class FillOrigin : std::uint8_t { Default, Bottom, Right, Top, Left };

// A UI rectangle: a solid (optionally rounded, outlined, gradient) panel that can be partially
// filled like a progress bar or a radial cooldown.
struct UiRect {
    Rect rect;    // screen pixels
    Color color;  // top colour, and bottom too unless bottomColor is set
    std::optional<Color> bottomColor;
    float cornerRadius = 0;  // pixels, clamped to half the shorter side (a circle at most)
    float outlineWidth = 0;  // pixels, drawn inside the edge
    Color outlineColor = Color::Black();
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;  // 0..1
    FillOrigin fillOrigin = FillOrigin::Default;
    bool fillClockwise = true;  // radial only
    float rotation = 0;         // degrees, counter-clockwise, about the pivot
    Vector2 pivot{0.5f, 0.5f};  // within the rect, 0..1
    int sortingOrder = 0;       // higher draws later (on top); ties keep insertion order
    std::optional<Rect> clip;   // screen pixels; nothing outside it is drawn
    // Set by DrawList::AddPicture: the index of a ModelPicture drawn into the rect (tinted by
    // `color`, no corners, outline or fill); -1 for a plain rectangle.
    int picture = -1;
};

// A UI text laid out in `rect` (see TextLayout for alignment, wrapping and tags).
struct UiText {
    Rect rect;
    TextParams params;
    float outlineWidth = 0;  // pixels; up to about spread × size / bake size
    Color outlineColor = Color::Black();
    Vector2 shadowOffset{2, -2};  // pixels, drawn when shadowColor has alpha
    Color shadowColor = Color::Clear();
    float rotation = 0;
    Vector2 pivot{0.5f, 0.5f};
    int sortingOrder = 0;
    std::optional<Rect> clip;
    // Filled in by DrawList::AddText: the text's bytes in the list's arena.
    std::uint32_t textOffset = 0, textLength = 0;
};

class DrawList {
  public:
    Environment environment;

    // Removes every item (the environment stays). Keeps capacity.
    void Clear();

    void AddMesh(MeshKind mesh, const Matrix4x4& model, Color color);
    void AddShadow(Vector3 center, float radius, float opacity = 0.35f);
    void AddParticle(const ParticleInstance& particle);
    // Fewer than two points draws nothing. `style`'s point fields are filled in here.
    void AddLine(std::span<const Vector3> points, LineItem style);
    void AddLine(std::span<const Vector3> points, float width, Color color);
    void AddRect(const UiRect& rect);
    // A rectangle that shows `picture` (see model_picture.h); the list holds a reference to it
    // until Clear.
    void AddPicture(const UiRect& rect, std::shared_ptr<const ModelPicture> picture);
    void AddText(std::string_view utf8, const UiText& text);

    std::span<const MeshInstance> Meshes() const { return meshes_; }
    std::span<const BlobShadow> Shadows() const { return shadows_; }
    std::span<const ParticleInstance> Particles() const { return particles_; }
    std::span<const LineItem> Lines() const { return lines_; }
    std::span<const Vector3> PointsOf(const LineItem& line) const;
    std::span<const UiRect> Rects() const { return rects_; }
    // The pictures of this frame's picture rectangles, by UiRect::picture.
    std::span<const std::shared_ptr<const ModelPicture>> Pictures() const { return pictures_; }
    std::span<const UiText> Texts() const { return texts_; }
    std::string_view TextOf(const UiText& text) const;

    enum class UiKind : std::uint8_t { Rect, Text };
    struct UiEntry {
        UiKind kind;
        std::uint32_t index;  // into Rects() or Texts()
        int sortingOrder;
    };
    // UI items in insertion order; draw order is by sortingOrder, ties in this order.
    std::span<const UiEntry> UiEntries() const { return ui_; }

  private:
    std::vector<MeshInstance> meshes_;
    std::vector<BlobShadow> shadows_;
    std::vector<ParticleInstance> particles_;
    std::vector<LineItem> lines_;
    std::vector<Vector3> points_;
    std::vector<UiRect> rects_;
    std::vector<std::shared_ptr<const ModelPicture>> pictures_;
    std::vector<UiText> texts_;
    std::string textBytes_;
    std::vector<UiEntry> ui_;
};

}  // namespace legion
