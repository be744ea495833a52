// Object: the base of everything a scene owns (game objects and components), and Weak<T>, the
// handle through which one object refers to another.
//
// Ownership: a scene owns its game objects and a game object owns its components, through
// std::unique_ptr. Every other reference is a Weak<T>: it reads as none once the object has been
// destroyed (at the end of the frame in which Destroy was called, or when its scene unloads), so
// no reference can dangle.
//
//     Weak<Enemy> target = enemy;          // from a T*
//     if (Enemy* e = target.Get()) e->Hit(3);
//     if (target) target->Hit(3);          // -> and * assert that the object still lives
#pragma once

#include <memory>
#include <string>

#include "engine/core/assert.h"

namespace legion {

class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    // The token that every Weak<T> of this object watches; it expires when the object dies.
    const std::shared_ptr<const bool>& liveness() const { return alive_; }
    // True from creation until the object is actually removed (not merely marked for removal).
    bool alive() const { return static_cast<bool>(alive_); }

  private:
    friend class GameObject;
    // Called by the owner just before the object is freed: every Weak<T> reads none from here on.
    void Expire() { alive_.reset(); }

    std::string name_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : ptr_(object) {
        if (object)
            token_ = object->liveness();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other)
        : Weak(static_cast<T*>(other.Get())) {}

    // The object, or nullptr once it has been destroyed.
    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    // The object, which must still live: test the handle (or use Get) where it may be gone.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        LEGION_ASSERT(object,
                      "Weak<T>: the object is gone (destroyed, or never set); test the "
                      "handle or use Get() where it may be");
        return *object;
    }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> token_;
};

}  // namespace legion
