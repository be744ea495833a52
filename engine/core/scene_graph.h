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
    // Objects without a parent, in creation order.
    void GetRootGameObjects(std::vector<GameObject*>& out) const;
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
