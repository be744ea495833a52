/*
 * Keeps world values as a cache over local ones: setters store local values and mark the subtree
 * stale, and a read that needs the cache refreshes the ancestors before computing its own part.
 * World-space setters convert their value into the parent's frame and go through the local
 * setters, so stamping and invalidation happen in one place. Tree edits keep both sides of a link
 * in step, parent_ here and children_ in the parent, and report to the World if one is running.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace legion {

// The parent is refreshed first because its cached values are read here, and so that a fresh
// transform never sits under a stale one, which Invalidate relies on to stop early.
void Transform::Recompute() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->Refresh();
        world_ = parent_->world_ * local;
        worldRotation_ = (parent_->worldRotation_ * localRotation_).Normalized();
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    worldStale_ = false;
}

Vector3 Transform::position() const {
    if (!parent_)
        return localPosition_;
    parent_->Refresh();
    return parent_->world_.MultiplyPoint(localPosition_);
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

// Multiplies axis by axis and ignores rotations: scales (2, 1, 1) and (3, 1, 1) give (6, 1, 1)
// even when the child is turned.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_)
        s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undo the chain step by step rather than inverting a matrix: exact for rotations and
    // well-defined for zero scales (a zero axis maps to 0).
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes TRS in reverse: position, then rotation, then scale. With local position x 10, scale
    // 2 and no rotation, x 14 becomes (14 - 10) / 2 = 2.
    p = localRotation_.Inverse() * (p - localPosition_);
    auto div = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 d = worldTarget - position();
    if (d.SqrMagnitude() > Mathf::Epsilon)
        SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::DetachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Changed();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this)))
        return;  // no cycles
    // The pose is read before the links change; afterwards these calls would answer for the new
    // parent.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    World* w = World::TryCurrent();
    if (w)
        w->NoteCanvasTreeChange(*this);  // the tree it leaves
    DetachFromParent();
    parent_ = newParent;
    // Needed besides the detach, which returns early for a root and then stamps nothing.
    Changed();
    if (w)
        w->NoteHierarchyChange();
    if (newParent) {
        newParent->children_.push_back(this);
        if (w)
            w->NoteCanvasTreeChange(*this);  // the tree it joins
        // A child lives and dies with its parent's scene (an object handed back to a pool that
        // survives scene changes must survive them too).
        gameObject_.MoveToScene(newParent->gameObject().scene());
    }
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(r);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local 3. A zero parent scale can't be
        // divided out, so the world value is kept as the local one.
        auto div = [](float v, float d) { return d == 0.0f ? v : v / d; };
        SetLocalScale({div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)});
    }
    gameObject_.PropagateActive(newParent ? newParent->gameObject().activeInHierarchy() : true);
}

// Only the first child matching the head is searched further: with two children named "a", "a/b"
// looks in the first alone.
Transform* Transform::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_)
        if (c->gameObject().name() == head)
            return slash == std::string_view::npos ? c : c->Find(path.substr(slash + 1));
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    if (World* w = World::TryCurrent())
        w->NoteCanvasTreeChange(*this);
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts positions after the removal: moving A in [A, B, C] to 2 gives [B, C, A].
    // Larger values clamp to the end, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

}  // namespace legion
