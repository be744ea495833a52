// World: the running engine. It owns the scenes, the clock, the routine scheduler and the
// modules, and runs one frame per Step() in this order:
//   1 input (modules)                      5 tweens (modules)
//   2 fixed steps: FixedUpdate, physics     6 LateUpdate, then pre-render (modules)
//   3 Start of new components, Update       7 render (modules)
//   4 routines resume                       8 end-of-frame waits, delayed and requested
//                                             removals, a finished scene load becomes current
//
//     World world;                                   // becomes World::Current()
//     world.RegisterScene("Main", BuildMainScene);
//     world.LoadScene("Main");                       // becomes current at the end of the frame
//     for (int i = 0; i < 600; ++i) world.Step(1.0f / 60.0f);
//
// Exactly one World is current at a time (tests create and drop their own).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/assert.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_graph.h"
#include "engine/core/time.h"
#include "engine/core/world_module.h"

namespace legion {

using SceneBuilder = std::function<void(SceneGraph&)>;

// The progress of an asynchronous scene load.
struct SceneLoad {
    std::string sceneName;
    bool isDone = false;
};

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world being run, set by the constructor and cleared by the destructor. Current()
    // asserts when there is none; code that may run without one (a lookup made after
    // teardown, a handle read late) asks TryCurrent() instead.
    static World& Current();
    static World* TryCurrent();  // nullptr when no world is running

    // Runs one frame of `realDeltaSeconds` real time.
    void Step(float realDeltaSeconds);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }

    // Modules, owned by the world, called in the order added.
    template <class T, class... Args>
    T& AddModule(Args&&... args) {
        LEGION_ASSERT(!stepping_,
                      "World::AddModule during a frame: add modules before the first "
                      "Step (a module added mid-frame would break the phase loops)");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        const std::size_t slot = ModuleSlot<T>();
        if (moduleSlots_.size() <= slot)
            moduleSlots_.resize(slot + 1, nullptr);
        moduleSlots_[slot] = owned.get();
        modules_.push_back(std::move(owned));
        return ref;
    }
    // The module of exactly type T, or nullptr. Components ask many times a frame: an index,
    // not a search.
    template <class T>
    T* GetModule() const {
        const std::size_t slot = ModuleSlot<T>();
        return slot < moduleSlots_.size() ? static_cast<T*>(moduleSlots_[slot]) : nullptr;
    }

    // Scenes by name. A load request takes effect at the end of a later frame: the current
    // scene's objects are removed (OnDisable, OnDestroy), the builder runs, and the new scene
    // becomes active. Requests are served in order; an unknown name logs an error and is dropped.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    // Unloads the active scene and builds `name` at once (start-up and tests). False if unknown.
    bool LoadSceneImmediately(const std::string& name);
    SceneGraph* activeScene() const { return active_.get(); }
    SceneGraph& persistentScene() { return *persistent_; }
    // Called after a scene has become the active one.
    void AddSceneLoadedListener(std::function<void(SceneGraph&)> listener);
    // The scene new objects go into: the one being built, else the active one.
    SceneGraph& sceneForNewObjects();

    // Application notifications, sent to every enabled component on an active object.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // While deferred, Awake/OnEnable of newly created components wait until the outermost
    // EndDeferredActivation (scene builders and prefabs run inside such a bracket).
    void BeginDeferredActivation() { ++deferDepth_; }
    void EndDeferredActivation();
    bool activationDeferred() const { return deferDepth_ > 0; }

    // Counts changes of the object tree and of the components on it (a re-parenting, a component
    // added or removed), so that a search up the tree can be kept until the next change.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void NoteHierarchyChange() { ++hierarchyVersion_; }
    // Counts changes of the shape of the trees that hold a Canvas: an object added, removed,
    // re-parented, re-ordered among its siblings or (de)activated, a component added or
    // removed, at or below a Canvas. The UI keeps its walk of the canvases until it changes.
    std::uint64_t canvasTreeVersion() const { return canvasTreeVersion_; }
    // Called by the tree's own code where it changes at `at` (the object that changed); counts
    // only when `at` or an object above it holds a Canvas, so that soldiers spawning and dying
    // leave the UI's walk alone.
    void NoteCanvasTreeChange(const Transform& at);

    // Visits every object of the loaded scenes (active scene, then the persistent one).
    template <class F>
    void ForEachObject(F&& f) const {
        for (SceneGraph* s : {active_.get(), persistent_.get()})
            if (s)
                for (const auto& o : s->objects())
                    f(*o);
    }

  private:
    friend class GameObject;
    friend class Component;

    struct DelayedDestroy {
        Weak<GameObject> object;
        Weak<Component> component;
        double at;
    };
    struct PendingLoad {
        std::shared_ptr<SceneLoad> load;
        std::uint64_t requestedFrame;
    };

    // Per-frame lists with deferred compaction, so callbacks may add or remove freely.
    struct CallList {
        std::vector<Component*> items;
        int holes = 0;
        void Add(Component* c, int& slot);
        void Remove(int& slot);
        void Compact(int Component::*slotMember);
    };

    void ActivateComponent(Component& c);  // Awake if needed, then OnEnable if enabled
    void EnableComponent(Component& c);    // OnEnable and the frame lists
    void DisableComponent(Component& c);   // OnDisable and out of the frame lists
    void RequestDestroy(GameObject* object, float delaySeconds);
    void RequestDestroy(Component* component, float delaySeconds);
    void DestroyNow(GameObject& object);
    void RunRequestedDestroys();
    void FinishSceneLoads();
    void SwitchScene(const std::string& name);
    void ProcessDelayedDestroys();
    void UnloadScene(std::unique_ptr<SceneGraph>& scene);
    void RunUpdates(CallList& list, std::uint8_t flag, void (Component::*fn)(),
                    int Component::*slot);

    TimeState time_;
    RoutineScheduler routines_;
    // Each module type gets a small number of its own the first time it is named, shared by
    // every world; moduleSlots_ maps it to this world's module (nullptr where there is none).
    static std::size_t NextModuleSlot() {
        static std::size_t next = 0;
        return next++;
    }
    template <class T>
    static std::size_t ModuleSlot() {
        static const std::size_t slot = NextModuleSlot();
        return slot;
    }
    std::vector<std::unique_ptr<WorldModule>> modules_;
    std::vector<WorldModule*> moduleSlots_;

    std::unordered_map<std::string, SceneBuilder> builders_;
    std::unique_ptr<SceneGraph> active_;
    std::unique_ptr<SceneGraph> persistent_;
    SceneGraph* building_ = nullptr;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::function<void(SceneGraph&)>> sceneLoadedListeners_;

    CallList updates_, lateUpdates_, fixedUpdates_;
    std::vector<Weak<Component>> pendingStart_;
    std::vector<Weak<Component>> deferredActivation_;
    int deferDepth_ = 0;
    std::vector<Weak<GameObject>> destroyObjects_;
    std::vector<Weak<Component>> destroyComponents_;
    std::vector<DelayedDestroy> delayedDestroys_;
    bool stepping_ = false;
    double fixedAccumulator_ = 0;
    float smoothAccumulator_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t canvasTreeVersion_ = 0;
};

// The first enabled component of type T on an active object of the loaded scenes, or nullptr.
template <class T>
T* FindObjectOfType() {
    World* w = World::TryCurrent();
    if (!w)
        return nullptr;
    T* found = nullptr;
    w->ForEachObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy() && !o.destroyRequested())
            if (T* t = o.GetComponent<T>(); t && t->enabled())
                found = t;
    });
    return found;
}

}  // namespace legion
