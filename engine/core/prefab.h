// Prefab: a builder function plus its authored data, producing a fresh object tree.
//
//     Prefab knightPrefab{"Knight", [data](Transform* parent) {
//         GameObject* go = GameObject::Create("Knight", parent);
//         go->AddComponent<Knight>()->stats = data;
//         return go;
//     }};
//     GameObject* copy = Instantiate(knightPrefab, &castle->transform());
//
// Awake and OnEnable of the new tree run after the builder has returned, so a builder may wire
// references freely before any component code sees them.
#pragma once

#include <functional>
#include <string>

namespace legion {

class GameObject;
class Transform;

struct Prefab {
    std::string name;
    std::function<GameObject*(Transform* parent)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// Runs the prefab under `parent` (or at the root of the active scene). Returns nullptr for an
// empty prefab.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace legion
