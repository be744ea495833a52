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
    objects_.push_back(std::move(object));
    return raw;
}

std::unique_ptr<GameObject> SceneGraph::Release(GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& o) { return o.get() == object; });
    if (it == objects_.end())
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

}  // namespace legion
