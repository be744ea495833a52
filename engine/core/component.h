// Component: behaviour attached to a game object, called by the engine at fixed moments.
//
// The lifecycle, in order (pinned by tests/engine/core/lifecycle_test.cpp):
//   Awake        once, when the object is first active in the hierarchy (after the whole scene
//                or prefab being built has been wired, never half-way through a builder);
//   OnEnable     each time the component becomes enabled while its object is active;
//   Start        once, before the first Update (at the start of the next update phase);
//   FixedUpdate  at each fixed physics step; Update, then LateUpdate, every frame;
//   OnDisable    when it is disabled or its object is deactivated or destroyed;
//   OnDestroy    once, when it (or its object) is removed, if Awake ran.
// Deactivating the object stops the routines hosted on it; re-activating does not restart them.
//
// A component that does not override Update costs nothing per frame: the base Update marks the
// component as not wanting updates and the engine drops it from the update list (same for
// LateUpdate and FixedUpdate).
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace legion {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

// The engine's own component families that hot walks look for (UI hit testing and drawing,
// physics sync, a battle's units finding their agents). A family's base class tags itself in its
// constructor, so every subclass carries the tag, and a walk tests a bit instead of trying
// dynamic_casts (which compare type names across shared libraries). Game components carry none.
enum class ComponentKind : std::uint16_t {
    None = 0,
    RectTransform = 1 << 0,
    Canvas = 1 << 1,
    CanvasGroup = 1 << 2,
    RectMask = 1 << 3,
    Selectable = 1 << 4,
    Graphic = 1 << 5,
    Collider = 1 << 6,
    Rigidbody = 1 << 7,
    NavMeshAgent = 1 << 8,
};

class Component : public Object {
  public:
    ~Component() override;

    // Whether this component belongs to the engine family `kind` (see ComponentKind).
    bool Is(ComponentKind kind) const { return (kinds_ & static_cast<std::uint16_t>(kind)) != 0; }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // Components on the same object (defined in game_object.h).
    template <class T>
    T* GetComponent() const;

    // A disabled component gets no Update and no OnEnable; its object may still be active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Destroy was called; it goes at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

    // Routines run on this component: they stop when it is destroyed or its object deactivated.
    // Starting one on an inactive object logs an error and returns an empty handle.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine& handle);
    void StopAllCoroutines();

    // Messages. Every one is optional.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { wants_ &= ~kWantsFixedUpdate; }
    virtual void Update() { wants_ &= ~kWantsUpdate; }
    virtual void LateUpdate() { wants_ &= ~kWantsLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  protected:
    Component() = default;
    // Called by a family's base class constructor; the tag never changes afterwards.
    void AddKind(ComponentKind kind) { kinds_ |= static_cast<std::uint16_t>(kind); }

  private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;

    static constexpr std::uint8_t kWantsUpdate = 1, kWantsLateUpdate = 2, kWantsFixedUpdate = 4;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested_ = false;
    bool activationQueued_ = false;  // waiting for the end of a deferred-activation bracket
    std::uint16_t kinds_ = 0;
    std::uint8_t wants_ = kWantsUpdate | kWantsLateUpdate | kWantsFixedUpdate;
    // Bumped whenever the routines hosted here must die (deactivation, destruction).
    std::uint32_t routineEpoch_ = 0;
    // Slots in the world's per-frame lists, or -1.
    int updateSlot_ = -1, lateUpdateSlot_ = -1, fixedUpdateSlot_ = -1;
};

}  // namespace legion
