/*
 * Drives components through their life and through each frame, and owns the scenes they live in.
 * Activation runs Awake once, then puts the component in the call lists and the Start queue; Step
 * walks those lists, and removals and scene loads asked for meanwhile are queued and served at the
 * end of the frame. Because callbacks can change nearly everything, the loops here walk by index,
 * the lists leave holes instead of shifting, and queues hold Weak handles that read null once
 * their target is gone. State flags are set before the callback they guard, so a nested call finds
 * the work already claimed.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/platform/log.h"

namespace legion {

namespace {
World* gCurrent = nullptr;
}  // namespace

// Walks the parent links as they are now, so a move must call this once before unlinking, for the
// old tree, and once after linking, for the new one. The first Canvas found ends the walk: one
// call counts at most once.
void World::NoteCanvasTreeChange(const Transform& at) {
    for (const Transform* t = &at; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (c->Is(ComponentKind::Canvas)) {
                ++canvasTreeVersion_;
                return;
            }
}

World& World::Current() {
    LEGION_ASSERT(gCurrent,
                  "World::Current() with no World running: construct a legion::World "
                  "first, or call World::TryCurrent() where none may be running");
    return *gCurrent;
}

World* World::TryCurrent() {
    return gCurrent;
}

// Both scenes exist from the start, so sceneForNewObjects can dereference active_ before any scene
// is loaded.
World::World()
    : active_(std::make_unique<SceneGraph>("")),
      persistent_(std::make_unique<SceneGraph>("DontDestroyOnLoad")) {
    LEGION_ASSERT(!gCurrent, "only one World may exist at a time: destroy the old one first");
    gCurrent = this;
}

World::~World() {
    // Objects go first, while the modules they may talk to in OnDestroy still exist.
    UnloadScene(active_);
    UnloadScene(persistent_);
    modules_.clear();
    // Cleared last, so that OnDestroy callbacks and module destructors can still reach the world
    // through Current().
    gCurrent = nullptr;
}

// ---- per-frame call lists -------------------------------------------------------------------

void World::CallList::Add(Component* c, int& slot) {
    // A slot is the component's index in items, or negative when it isn't listed; this makes a
    // second Add harmless and lets Remove work without a search.
    if (slot >= 0)
        return;
    slot = static_cast<int>(items.size());
    items.push_back(c);
}

void World::CallList::Remove(int& slot) {
    if (slot < 0)
        return;
    // A hole is left instead of erasing, since RunUpdates may be walking this list by index and a
    // shift would make it skip an entry.
    items[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    ++holes;
}

// Closes the holes in order and rewrites the slots: [A, null, C] becomes [A, C] and C's slot goes
// from 2 to 1. slotMember must be the slot that belongs to this list, and no walk of the list may
// be under way.
void World::CallList::Compact(int Component::*slotMember) {
    if (holes == 0)
        return;
    std::size_t out = 0;
    for (Component* c : items)
        if (c) {
            c->*slotMember = static_cast<int>(out);
            items[out++] = c;
        }
    items.resize(out);
    holes = 0;
}

void World::RunUpdates(CallList& list, std::uint8_t flag, void (Component::*fn)(),
                       int Component::*slot) {
    const std::size_t n = list.items.size();  // components added meanwhile start next frame
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list.items[i];
        // Fixed steps come before Start within a frame, so a new component is already listed here
        // but must not be called until it has started.
        if (!c || !c->started_)
            continue;
        (c->*fn)();
        // A component whose flag is clear after the call drops out of the list and costs nothing
        // in later frames. The slot is checked because the callback may have disabled the
        // component already.
        if (!(c->wants_ & flag) && c->*slot >= 0)
            list.Remove(c->*slot);
    }
}

// ---- lifecycle ------------------------------------------------------------------------------

void World::ActivateComponent(Component& c) {
    if (!c.awoken_) {
        // Only the first activation waits for the bracket; a component that is already awake goes
        // straight on to OnEnable. The queued flag keeps repeated activations from adding it
        // twice.
        if (deferDepth_ > 0) {
            if (!c.activationQueued_) {
                c.activationQueued_ = true;
                deferredActivation_.push_back(&c);
            }
            return;
        }
        c.awoken_ = true;
        c.Awake();
        // Awake may have deactivated its own object or asked for this component's removal, in
        // which case OnEnable must not follow.
        if (!c.gameObject_->activeInHierarchy() || c.destroyRequested_)
            return;
    }
    if (c.enabled_)
        EnableComponent(c);
}

void World::EnableComponent(Component& c) {
    if (c.enabledCalled_)
        return;
    c.enabledCalled_ = true;
    if (c.wants_ & Component::kWantsUpdate)
        updates_.Add(&c, c.updateSlot_);
    if (c.wants_ & Component::kWantsLateUpdate)
        lateUpdates_.Add(&c, c.lateUpdateSlot_);
    if (c.wants_ & Component::kWantsFixedUpdate)
        fixedUpdates_.Add(&c, c.fixedUpdateSlot_);
    // Disabling before Start leaves the old entry in the queue, so enabling again adds a second
    // one; Step skips it through started_.
    if (!c.started_)
        pendingStart_.push_back(&c);
    c.OnEnable();
}

void World::DisableComponent(Component& c) {
    if (!c.enabledCalled_)
        return;
    // The flag and the lists are settled before OnDisable runs, so a callback that enables the
    // component again starts from a consistent state.
    c.enabledCalled_ = false;
    updates_.Remove(c.updateSlot_);
    lateUpdates_.Remove(c.lateUpdateSlot_);
    fixedUpdates_.Remove(c.fixedUpdateSlot_);
    c.OnDisable();
}

void World::EndDeferredActivation() {
    LEGION_ASSERT(deferDepth_ > 0, "EndDeferredActivation without a matching Begin");
    // Only the outermost bracket activates anything; inner ones just lower the depth.
    if (--deferDepth_ > 0)
        return;
    // Awake for everything the bracket created, in creation order; Awake may create more.
    for (std::size_t i = 0; i < deferredActivation_.size(); ++i) {
        Component* c = deferredActivation_[i].Get();
        if (!c)
            continue;
        c->activationQueued_ = false;
        // A component whose object was deactivated inside the bracket is passed over without
        // Awake. Its queued flag is already clear, so a later activation can still bring it up.
        if (c->gameObject_->activeInHierarchy() && !c->destroyRequested_)
            ActivateComponent(*c);
    }
    deferredActivation_.clear();
}

// ---- destruction ----------------------------------------------------------------------------

void World::RequestDestroy(GameObject* object, float delaySeconds) {
    if (delaySeconds > 0) {
        // The due time is on the scaled clock: a delay of 2 asked for at time 10 falls due at 12,
        // which takes 4 real seconds at a time scale of 0.5. The object isn't marked as requested
        // until then.
        delayedDestroys_.push_back({object, nullptr, time_.time + delaySeconds});
        return;
    }
    if (object->destroyRequested_)
        return;
    object->destroyRequested_ = true;
    destroyObjects_.push_back(object);
}

void World::RequestDestroy(Component* component, float delaySeconds) {
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({nullptr, component, time_.time + delaySeconds});
        return;
    }
    if (component->destroyRequested_)
        return;
    component->destroyRequested_ = true;
    destroyComponents_.push_back(component);
}

void World::ProcessDelayedDestroys() {
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        DelayedDestroy& d = delayedDestroys_[i];
        if (time_.time < d.at) {
            ++i;
            continue;
        }
        if (GameObject* o = d.object.Get())
            RequestDestroy(o, 0);
        if (Component* c = d.component.Get())
            RequestDestroy(c, 0);
        // The last entry fills the gap, so i stays put to examine it next. Order among the waiting
        // entries is not kept.
        delayedDestroys_[i] = delayedDestroys_.back();
        delayedDestroys_.pop_back();
    }
}

namespace {
// Visits a parent before its children and rereads the child count on each turn, so children that f
// appends are visited too.
template <class F>
void ForSubtree(GameObject& o, F&& f) {
    f(o);
    const auto& children = o.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i)
        ForSubtree(children[i]->gameObject(), f);
}
}  // namespace

void World::DestroyNow(GameObject& root) {
    // Every OnDisable of the tree, then every OnDestroy, then the memory.
    ForSubtree(root, [&](GameObject& o) {
        // Marking the whole tree first makes any further immediate request for one of these
        // objects return early.
        o.destroyRequested_ = true;
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            DisableComponent(c);
            ++c.routineEpoch_;
        }
    });
    ForSubtree(root, [&](GameObject& o) {
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.awoken_) {
                c.awoken_ = false;  // OnDestroy once
                c.OnDestroy();
            }
        }
    });
    std::vector<GameObject*> doomed;
    ForSubtree(root, [&](GameObject& o) { doomed.push_back(&o); });
    // Must come before the detach, while the links up to a Canvas above still exist.
    NoteCanvasTreeChange(root.transform_);
    root.transform_.DetachFromParent();
    // The list holds parents before children, so walking it backwards frees the descendants first.
    // By the time an object is released its children are gone, which is why its links are cleared
    // beforehand.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* o = *it;
        o->transform_.children_.clear();
        o->transform_.parent_ = nullptr;
        std::unique_ptr<GameObject> owned = o->scene_->Release(o);
        // `owned` frees the object and its components here; Weak handles read none from now on.
    }
}

void World::RunRequestedDestroys() {
    // OnDestroy may request more removals; they are served in the same pass.
    for (std::size_t i = 0; i < destroyComponents_.size(); ++i) {
        Component* c = destroyComponents_[i].Get();
        if (!c)
            continue;
        DisableComponent(*c);
        ++c->routineEpoch_;
        if (c->awoken_) {
            c->awoken_ = false;
            c->OnDestroy();
        }
        c->gameObject_->RemoveComponentNow(c);
    }
    destroyComponents_.clear();
    // An object queued together with its ancestor may already have been destroyed with it; its
    // handle then reads null and it is skipped.
    for (std::size_t i = 0; i < destroyObjects_.size(); ++i)
        if (GameObject* o = destroyObjects_[i].Get())
            DestroyNow(*o);
    destroyObjects_.clear();
}

void World::UnloadScene(std::unique_ptr<SceneGraph>& scene) {
    if (!scene)
        return;
    for (auto& m : modules_)
        m->OnSceneUnloading(*this, *scene);
    std::vector<GameObject*> roots;
    // Repeats until the scene is empty, because OnDestroy may create objects in it. If no root is
    // reported although objects remain, the first one is taken so that each pass has something to
    // destroy.
    while (!scene->objects().empty()) {
        roots.clear();
        scene->GetRootGameObjects(roots);
        if (roots.empty())
            roots.push_back(scene->objects().front().get());
        for (GameObject* r : roots)
            DestroyNow(*r);
    }
}

// ---- scenes ---------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    if (!HasScene(name)) {
        LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        // For an unknown name the caller still gets a load object, but isDone stays false because
        // nothing was queued.
        return load;
    }
    pendingLoads_.push_back({load, time_.frameCount});
    return load;
}

bool World::LoadSceneImmediately(const std::string& name) {
    if (!HasScene(name)) {
        LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    SwitchScene(name);
    return true;
}

// The name must be registered, as both callers ensure: operator[] would otherwise insert an empty
// builder, and calling that throws.
void World::SwitchScene(const std::string& name) {
    UnloadScene(active_);
    active_ = std::make_unique<SceneGraph>(name);
    building_ = active_.get();
    // The bracket holds back Awake until the builder has finished, so components wake in a
    // complete scene. If an outer bracket is open, they wait for that one.
    BeginDeferredActivation();
    builders_[name](*active_);
    building_ = nullptr;
    EndDeferredActivation();
    for (std::size_t i = 0; i < sceneLoadedListeners_.size(); ++i)
        sceneLoadedListeners_[i](*active_);
}

void World::FinishSceneLoads() {
    // A load becomes current at the end of a later frame than the one that asked for it.
    std::size_t served = 0;
    for (; served < pendingLoads_.size(); ++served) {
        // A request made in frame 5 is refused at the end of frame 5 and served at the end of
        // frame 6. Requests are in frame order, so the first one that is too recent ends the loop.
        if (pendingLoads_[served].requestedFrame >= time_.frameCount)
            break;
        // Held by copy, because callbacks during the switch may request another load and
        // reallocate pendingLoads_.
        std::shared_ptr<SceneLoad> load = pendingLoads_[served].load;
        SwitchScene(load->sceneName);
        load->isDone = true;
    }
    pendingLoads_.erase(pendingLoads_.begin(), pendingLoads_.begin() + static_cast<long>(served));
}

void World::AddSceneLoadedListener(std::function<void(SceneGraph&)> listener) {
    sceneLoadedListeners_.push_back(std::move(listener));
}

SceneGraph& World::sceneForNewObjects() {
    return building_ ? *building_ : *active_;
}

// ---- application messages -------------------------------------------------------------------

namespace {
template <class F>
void ForEachLiveComponent(World& w, F&& f) {
    std::vector<Weak<Component>> targets;  // rare event: a snapshot keeps the walk safe
    w.ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy() || o.destroyRequested())
            return;
        for (const auto& c : o.components())
            if (c->enabled())
                targets.emplace_back(c.get());
    });
    // Checked again before each call, since an earlier callback may have disabled or removed a
    // later target.
    for (auto& t : targets)
        if (Component* c = t.Get(); c && c->isActiveAndEnabled())
            f(*c);
}
}  // namespace

void World::SendApplicationPause(bool paused) {
    ForEachLiveComponent(*this, [&](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    ForEachLiveComponent(*this, [](Component& c) { c.OnApplicationQuit(); });
}

// ---- the frame ------------------------------------------------------------------------------

void World::Step(float realDeltaSeconds) {
    stepping_ = true;
    TimeState& t = time_;
    if (realDeltaSeconds < 0)
        realDeltaSeconds = 0;
    // A long stall moves the game clocks by at most maximumDeltaTime; only realtimeSinceStartup
    // receives the full length.
    float capped = std::min(realDeltaSeconds, t.maximumDeltaTime);
    ++t.frameCount;
    t.unscaledDeltaTime = capped;
    t.deltaTime = t.suspended ? 0.0f : capped * t.timeScale;
    // Moves a fifth of the way to the new value: 0.010 followed by a frame of 0.020 gives 0.012.
    // The first frame has nothing to blend with and is taken as it is.
    t.smoothDeltaTime = t.frameCount == 1
                            ? t.deltaTime
                            : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;
    t.time += t.deltaTime;
    t.unscaledTime += capped;
    t.realtimeSinceStartup += realDeltaSeconds;

    // The one place where entries move, before any of the three lists is walked.
    updates_.Compact(&Component::updateSlot_);
    lateUpdates_.Compact(&Component::lateUpdateSlot_);
    fixedUpdates_.Compact(&Component::fixedUpdateSlot_);

    // 1. input
    for (auto& m : modules_)
        m->OnInput(*this);

    // 2. fixed steps (time.h: the one clock and its cap). The float frame and step lengths round
    // apart (1/3 s is 19.9999996 steps of 1/60 s), so a hundred-thousandth of a step counts as
    // whole: a frame of N steps runs N, not N - 1 now and N + 1 next frame.
    fixedAccumulator_ += t.deltaTime;
    const int maxSteps = t.MaxFixedStepsPerFrame();
    const double due = t.fixedDeltaTime * (1.0 - 1e-5);
    // With steps of 0.02, a frame of 0.05 runs two and carries 0.01 over. The tolerance can leave
    // the remainder slightly below zero, which the next frame makes up. A step length of zero
    // would always be due, hence the second condition.
    for (int steps = 0; fixedAccumulator_ >= due && t.fixedDeltaTime > 0; ++steps) {
        if (steps == maxSteps) {
            // The backlog is dropped rather than carried over; otherwise one slow frame would load
            // the following ones with extra steps.
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.inFixedStep = true;
        RunUpdates(fixedUpdates_, Component::kWantsFixedUpdate, &Component::FixedUpdate,
                   &Component::fixedUpdateSlot_);
        t.inFixedStep = false;
        // Modules step after the components, so they see what FixedUpdate has just set, and
        // inFixedStep is already false for them.
        for (auto& m : modules_)
            m->OnFixedStep(*this, t.fixedDeltaTime);
    }

    // 3. Start, then Update
    const std::size_t starting = pendingStart_.size();
    for (std::size_t i = 0; i < starting; ++i) {
        Component* c = pendingStart_[i].Get();
        // An entry that is disabled now is dropped from the queue; EnableComponent adds it again
        // because started_ is still false.
        if (!c || c->started_ || !c->isActiveAndEnabled())
            continue;
        c->started_ = true;
        c->Start();
    }
    pendingStart_.erase(pendingStart_.begin(), pendingStart_.begin() + static_cast<long>(starting));
    RunUpdates(updates_, Component::kWantsUpdate, &Component::Update, &Component::updateSlot_);

    // 4. routines, 5. tweens
    routines_.ResumeFrame(t);
    for (auto& m : modules_)
        m->OnTweens(*this);

    // 6. LateUpdate, 7. render
    RunUpdates(lateUpdates_, Component::kWantsLateUpdate, &Component::LateUpdate,
               &Component::lateUpdateSlot_);
    for (auto& m : modules_)
        m->OnPreRender(*this);
    for (auto& m : modules_)
        m->OnRender(*this);

    // 8. end of frame
    routines_.ResumeEndOfFrame(t);
    // Delayed removals that are due feed the request queues, so they must be processed before
    // those queues run to take effect in this frame.
    ProcessDelayedDestroys();
    RunRequestedDestroys();
    FinishSceneLoads();
    for (auto& m : modules_)
        m->OnEndOfFrame(*this);
    stepping_ = false;
}

}  // namespace legion
