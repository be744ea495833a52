// GameObject: a named node of a scene with a Transform and a list of components.
//
//     GameObject* go = GameObject::Create("Door");          // in the active scene
//     auto* door = go->AddComponent<SlidingDoor>();
//     go->transform().SetParent(&room->transform(), false);
//     GameObject::Destroy(go);                               // removed at the end of the frame
//
// The scene owns its objects; the object owns its components. Use Weak<T> to keep a reference.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace legion {

class SceneGraph;

class GameObject final : public Object {
  public:
    // Creates an active object in the scene being built, else the active scene; with a parent,
    // in the parent's scene, placed at the parent's origin (local pose identity).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneGraph& scene() const { return *scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = CastTo<T>(c.get()); t && !c->destroyRequested_)
                return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = CastTo<T>(c.get()); t && !c->destroyRequested_)
                out.push_back(t);
    }
    // Depth-first over this object and its descendants; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object, then its parents upwards.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Removal takes effect at the end of the frame (or after `delaySeconds` of game time).
    static void Destroy(GameObject* object, float delaySeconds = 0.0f);
    static void Destroy(Component* component, float delaySeconds = 0.0f);
    bool destroyRequested() const { return destroyRequested_; }

    // Moves this root object (and its tree) into the persistent scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // The first active object with this name in any loaded scene, or nullptr.
    static GameObject* Find(std::string_view name);
    explicit GameObject(std::string name, SceneGraph& scene);

    // `c` as a T, or nullptr. A family base of ComponentKind (one that names itself as
    // `KindFamily` and its tag as `kKind`) is told by its tag; a final class by its exact type
    // (nothing can derive from it, and comparing types is far cheaper than a dynamic_cast's
    // walk of the hierarchy); anything else by dynamic_cast.
    template <class T>
    static T* CastTo(Component* c) {
        if constexpr (requires {
                          typename T::KindFamily;
                          T::kKind;
                      }) {
            if constexpr (std::is_same_v<typename T::KindFamily, T>)
                return c->Is(T::kKind) ? static_cast<T*>(c) : nullptr;
            else
                return dynamic_cast<T*>(c);
        } else if constexpr (std::is_final_v<T>) {
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }

  private:
    friend class SceneGraph;
    friend class World;
    friend class Component;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy for this subtree after a change above it.
    void PropagateActive(bool parentActive);
    void RemoveComponentNow(Component* component);
    void MoveToScene(SceneGraph& target);

    Transform transform_{*this};
    SceneGraph* scene_;
    std::size_t sceneIndex_ = 0;  // where the scene keeps this object
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (Transform* child : transform_.children())
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
        return;
    GetComponents<T>(out);
    for (Transform* child : transform_.children())
        child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>())
            return c;
    return nullptr;
}

}  // namespace legion
