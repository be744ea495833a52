/*
 * Builds and changes the tree of game objects, keeping each object's cached active state in step
 * with its own flag and its parent's. Creation and attachment link things up first, and only then
 * is the World asked to activate a component. SetActive starts a recursive walk that handles an
 * object's components before its children. Destroy only files a request with the World, while
 * RemoveComponentNow takes a component out at once.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/world.h"

namespace legion {

GameObject::GameObject(std::string name, SceneGraph& scene) : scene_(&scene) {
    SetName(std::move(name));
}

GameObject::~GameObject() {
    for (auto& c : components_)
        c->Expire();
    Expire();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World* w = World::TryCurrent();
    LEGION_ASSERT(w, "GameObject::Create needs a running World: construct a legion::World first");
    SceneGraph& scene = parent ? parent->gameObject().scene() : w->sceneForNewObjects();
    GameObject* go = scene.Adopt(std::make_unique<GameObject>(std::move(name), scene));
    if (parent) {
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
        // A new object starts with this flag true, so under an inactive parent it must become
        // false here, or Attach would activate components too early.
        go->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        w->NoteCanvasTreeChange(*parent);
    }
    return go;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The back pointer and the list entry must be in place before activation, whose callbacks may
    // look up the object or its other components.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    World::Current().NoteHierarchyChange();
    World::Current().NoteCanvasTreeChange(transform_);
    if (activeInHierarchy_)
        World::Current().ActivateComponent(*c);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value)
        return;
    activeSelf_ = value;
    if (World* w = World::TryCurrent())
        w->NoteCanvasTreeChange(transform_);
    Transform* p = transform_.parent();
    // A root counts as having an active parent. Under an inactive parent the result stays false,
    // so only activeSelf_ changes and the walk ends at once.
    PropagateActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::PropagateActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    World& w = World::Current();
    // Index loops: a callback may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Refers to the component itself, not its slot in the vector, so it stays valid if a
        // callback makes the vector grow.
        Component& c = *components_[i];
        if (c.destroyRequested_)
            continue;
        if (now) {
            w.ActivateComponent(c);
        } else {
            w.DisableComponent(c);
            ++c.routineEpoch_;  // deactivation stops the routines hosted here
        }
        if (activeInHierarchy_ != now)
            return;  // a callback flipped us back; it did the rest
    }
    for (std::size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->gameObject().PropagateActive(now);
}

void GameObject::Destroy(GameObject* object, float delaySeconds) {
    if (!object)
        return;
    World::Current().RequestDestroy(object, delaySeconds);
}

void GameObject::Destroy(Component* component, float delaySeconds) {
    if (!component)
        return;
    World::Current().RequestDestroy(component, delaySeconds);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    // Starts from the root because MoveToScene carries descendants along but not parents.
    GameObject* root = &object->transform_.root()->gameObject();
    root->MoveToScene(World::Current().persistentScene());
}

void GameObject::MoveToScene(SceneGraph& target) {
    if (scene_ != &target)
        target.Adopt(scene_->Release(this));
    scene_ = &target;
    for (Transform* child : transform_.children_)
        child->gameObject().MoveToScene(target);
}

GameObject* GameObject::Find(std::string_view name) {
    World* w = World::TryCurrent();
    if (!w)
        return nullptr;
    GameObject* found = nullptr;
    w->ForEachObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy_ && !o.destroyRequested_ && o.name() == name)
            found = &o;
    });
    return found;
}

void GameObject::RemoveComponentNow(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    if (it == components_.end())
        return;
    if (World* w = World::TryCurrent())
        w->NoteCanvasTreeChange(transform_);
    // Held here so the component outlives its list entry and is freed only on return, after the
    // World has been told.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    owned->Expire();
    if (World* w = World::TryCurrent())
        w->NoteHierarchyChange();
}

}  // namespace legion
