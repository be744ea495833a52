// Transform: where a game object is, relative to its parent, and the parent-child tree.
//
// Positions are world units, rotations quaternions, Euler angles degrees (z, then x, then y).
// Every game object has exactly one Transform, owned by the object itself; the tree links are
// non-owning (the scene owns every object). World values are always current: each transform
// keeps its world matrix and rotation until its own or an ancestor's local values change, so a
// crowd of units under one moving container costs one matrix product per unit per change,
// not a walk up the tree per read.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/matrix4x4.h"

namespace legion {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return gameObject_; }

    // Local values, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Changed();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.Normalized();
        Changed();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Changed();
    }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Matrix4x4 localToWorldMatrix() const {
        Refresh();
        return world_;
    }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const {
        Refresh();
        return world_.MultiplyPoint(local);
    }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }

    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    // Rotates by Euler angles about the object's own axes.
    void Rotate(Vector3 eulerDegrees) {
        SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees));
    }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());

    // Moves whenever this transform's world values may have changed: its own local values, an
    // ancestor's, or a parent. A reader that stored it knows that the world values are the
    // same while it stays the same (the physics sync skips such objects). It may also move on
    // a change that set the same values again. Costs a walk up the tree, no matrix.
    std::uint64_t version() const {
        std::uint64_t v = stamp_;
        for (const Transform* p = parent_; p; p = p->parent_)
            v = v > p->stamp_ ? v : p->stamp_;
        return v;
    }

    // Tree. SetParent keeps the world pose by default, as editors do when re-parenting.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    // The first direct child with that object name, or nullptr. "a/b" walks down the tree.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform& ancestor) const;

    // Sibling order decides drawing order among UI siblings (later draws on top).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

  private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    // Marks the cached world values of this transform and its subtree stale. A stale transform
    // has only stale descendants (a refresh brings the ancestors up to date first), so the walk
    // stops at the first one already stale.
    void Invalidate() {
        if (worldStale_)
            return;
        worldStale_ = true;
        for (Transform* c : children_)
            c->Invalidate();
    }
    // A change of this transform's own values or parent: stamped with the next tick of the
    // change clock (so the greatest stamp up the tree tells the last change above an object),
    // and the cached world values below marked stale.
    void Changed() {
        stamp_ = ++changeClock_;
        Invalidate();
    }
    void Refresh() const {
        if (worldStale_)
            Recompute();
    }
    void Recompute() const;

    GameObject& gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    // Cached world values, valid while worldStale_ is false.
    mutable Matrix4x4 world_;
    mutable Quaternion worldRotation_;
    mutable bool worldStale_ = true;
    std::uint64_t stamp_ = 0;
    // Ticks once per change of any transform; only the main thread changes transforms.
    static inline std::uint64_t changeClock_ = 0;
};

}  // namespace legion
