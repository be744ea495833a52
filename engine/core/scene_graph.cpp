#include "engine/core/scene_graph.h"

namespace legion {

SceneGraph::~SceneGraph() = default;

void SceneGraph::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (const auto& o : objects_)
        if (!o->transform().parent())
            out.push_back(o.get());
}

GameObject* SceneGraph::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return raw;
}

// Constant time whatever the scene's size: pools move objects in and out of the scene
// many times a frame. The last object takes the released one's place.
std::unique_ptr<GameObject> SceneGraph::Release(GameObject* object) {
    std::size_t i = object->sceneIndex_;
    if (i >= objects_.size() || objects_[i].get() != object)
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(objects_[i]);
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->sceneIndex_ = i;
    }
    objects_.pop_back();
    return owned;
}

}  // namespace legion
