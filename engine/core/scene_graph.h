// SceneGraph: the objects of one loaded scene. It owns them; loading another scene unloads every
// object of the current one except those moved into the persistent scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace legion {

class SceneGraph {
  public:
    explicit SceneGraph(std::string name) : name_(std::move(name)) {}
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;
    ~SceneGraph();

    const std::string& name() const { return name_; }
    // Objects without a parent (in no particular order: the order of `objects()`).
    void GetRootGameObjects(std::vector<GameObject*>& out) const;
    // Every object of the scene, in an order that is the same from run to run but not the
    // order of creation (a released object's place goes to the last one).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  private:
    friend class GameObject;
    friend class World;

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace legion
