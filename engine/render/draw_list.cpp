/*
 * Collects a frame's items into flat vectors, one per kind. Line points and text bytes go into
 * shared arenas, and items refer to them by offset and count, which stay valid when the arenas
 * reallocate. Rectangles and texts are also logged in one common sequence, so their relative order
 * survives being stored apart. Clear invalidates these offsets and indices.
 */
#include "engine/render/draw_list.h"

namespace legion {

void DrawList::Clear() {
    meshes_.clear();
    shadows_.clear();
    particles_.clear();
    lines_.clear();
    points_.clear();
    rects_.clear();
    pictures_.clear();
    texts_.clear();
    textBytes_.clear();
    ui_.clear();
}

void DrawList::AddMesh(MeshKind mesh, const Matrix4x4& model, Color color) {
    meshes_.push_back({mesh, model, color});
}

void DrawList::AddShadow(Vector3 center, float radius, float opacity) {
    if (radius <= 0 || opacity <= 0)
        return;
    shadows_.push_back({center, radius, Mathf::Clamp01(opacity)});
}

void DrawList::AddParticle(const ParticleInstance& particle) {
    if (particle.size <= 0 || particle.color.a <= 0)
        return;
    particles_.push_back(particle);
}

void DrawList::AddLine(std::span<const Vector3> points, LineItem style) {
    if (points.size() < 2)
        return;
    // Taken before the insert, so it is where the new points begin: with 5 points stored, a
    // 3-point line gets firstPoint 5 and pointCount 3.
    style.firstPoint = static_cast<std::uint32_t>(points_.size());
    style.pointCount = static_cast<std::uint32_t>(points.size());
    points_.insert(points_.end(), points.begin(), points.end());
    lines_.push_back(style);
}

void DrawList::AddLine(std::span<const Vector3> points, float width, Color color) {
    LineItem style;
    style.startWidth = style.endWidth = width;
    style.startColor = style.endColor = color;
    AddLine(points, style);
}

void DrawList::AddRect(const UiRect& rect) {
    // The entry goes in before the rectangle, so the current size is the index the rectangle is
    // about to get.
    ui_.push_back({UiKind::Rect, static_cast<std::uint32_t>(rects_.size()), rect.sortingOrder});
    rects_.push_back(rect);
}

void DrawList::AddPicture(const UiRect& rect, std::shared_ptr<const ModelPicture> picture) {
    if (!picture) {
        AddRect(rect);
        return;
    }
    UiRect r = rect;
    r.picture = static_cast<int>(pictures_.size());
    pictures_.push_back(std::move(picture));
    AddRect(r);
}

void DrawList::AddText(std::string_view utf8, const UiText& text) {
    UiText t = text;
    t.textOffset = static_cast<std::uint32_t>(textBytes_.size());
    t.textLength = static_cast<std::uint32_t>(utf8.size());
    textBytes_.append(utf8);
    ui_.push_back({UiKind::Text, static_cast<std::uint32_t>(texts_.size()), t.sortingOrder});
    texts_.push_back(t);
}

std::span<const Vector3> DrawList::PointsOf(const LineItem& line) const {
    // Widening before the addition keeps the sum from wrapping at 32 bits where size_t is wider; a
    // range past the arena's end gives an empty span.
    if (static_cast<std::size_t>(line.firstPoint) + line.pointCount > points_.size())
        return {};
    return std::span<const Vector3>(points_).subspan(line.firstPoint, line.pointCount);
}

std::string_view DrawList::TextOf(const UiText& text) const {
    if (static_cast<std::size_t>(text.textOffset) + text.textLength > textBytes_.size())
        return {};
    return std::string_view(textBytes_).substr(text.textOffset, text.textLength);
}

}  // namespace legion
