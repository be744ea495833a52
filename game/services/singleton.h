// Singleton<T>: the single global instance of a manager component.
//
//     class LevelManager : public Singleton<LevelManager> { ... };
//     if (LevelManager* lm = LevelManager::ins()) lm->WIN();
//
// `ins()` reads none (and logs an error naming the type) when no instance is registered or the
// registered one was destroyed with its scene. A scene-wide manager registers itself when it is
// created, replacing the one of the previous scene; an application-wide manager uses
// RegisterOrDestroy so that a second copy removes its own object.
//
// A manager that a lower layer must reach without including it names an interface of that
// layer as its base: the interface is a Singleton of its own, and the manager registers both.
//
//     class SceneShell : public Singleton<SceneShell> { ... };                 // game/core
//     class SceneController : public Singleton<SceneController, SceneShell> { ... };  // game/ui
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"

namespace legion {

// "LevelManager" for legion::LevelManager: the name the missing-instance error shows.
std::string ReadableTypeName(const char* mangled);

// The name of the missing-instance error: T::kInstanceName when T gives one (an interface
// reports the manager that implements it), else T's own name.
template <class T>
std::string InstanceName() {
    if constexpr (requires { T::kInstanceName; })
        return T::kInstanceName;
    else
        return ReadableTypeName(typeid(T).name());
}

template <class T, class Base = Component>
class Singleton : public Base {
    static_assert(std::is_base_of_v<Component, Base>, "a Singleton's base must be a Component");

  public:
    static T* ins() {
        if (T* t = instance_.Get())
            return t;
        LogError("Đm mất cmn '" + InstanceName<T>() + "' rồi hay sao ấy :0");
        return nullptr;
    }
    // The instance without the error, for callers that check whether a manager exists.
    static T* TryGet() { return instance_.Get(); }

  protected:
    void Register() { instance_ = static_cast<T*>(this); }
    // Returns false (and destroys this object) when another live instance is registered.
    bool RegisterOrDestroy() {
        if (T* other = instance_.Get(); other && other != this) {
            GameObject::Destroy(&this->gameObject());
            return false;
        }
        Register();
        return true;
    }

  private:
    static inline Weak<T> instance_;
};

}  // namespace legion
